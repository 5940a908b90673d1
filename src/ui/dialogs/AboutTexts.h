#pragma once

#include <QString>

// The longer texts of the about box.
namespace AboutTexts {
QString Guide();
/// Newest first, beginning with this version.
QString History();
QString Author();
QString Rights();
} // namespace AboutTexts
