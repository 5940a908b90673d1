#pragma once

#include <QString>

// The longer texts of the about box.
namespace AboutTexts {
QString guide();
/// Newest first, beginning with this version.
QString history();
QString author();
QString rights();
} // namespace AboutTexts
