#pragma once

class QAbstractButton;
class QLineEdit;
class TFrame_Rule;

/// Lets the button and Ctrl+Ins in the edit ask for a meta tag to put into the edit.
void connectMetaTagButton(TFrame_Rule& frame, QLineEdit& edit, QAbstractButton& button);
