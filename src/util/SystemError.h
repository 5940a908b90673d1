#pragma once

#include <QString>

/// The system's own sentence for an errno value, as error messages quote it.
QString SystemErrorText(int error);
