#pragma once

class QString;
class QWidget;
class TFrame_Rule;

/// The frame's "Справка" button: it asks for the help page `page`.
QWidget* helpButton(TFrame_Rule& frame, const QString& page);
