#pragma once

#include <QStringList>

/// Runs morvane-cli with its arguments (without the program name) and gives the
/// exit status.
int RunCli(const QStringList& arguments);
