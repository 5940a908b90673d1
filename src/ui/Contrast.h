#pragma once

class QColor;

/// The least contrast between text and its background that reads well for most eyes.
inline constexpr double kReadableContrast = 4.5;

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by their
/// relative luminance as the web's accessibility guidelines define it.
double contrastRatio(const QColor& first, const QColor& second);
