#pragma once

class QWidget;

/// A size the design gives in pixels, for the widget's font: the design was drawn for a
/// font 13 pixels high. The device pixel ratio is the toolkit's (these are logical pixels).
int designPixels(const QWidget& widget, int pixels);
