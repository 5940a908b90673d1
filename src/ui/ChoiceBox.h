#pragma once

#include <QDialog>

#include <vector>

class QPushButton;
struct PromptRequest;

/// A message box with buttons of the caller's captions and a details text that unfolds
/// below the message. Every text is plain: nothing in it is read as markup.
class ChoiceBox : public QDialog
{
    Q_OBJECT

public:
    ChoiceBox(QWidget* parent, const PromptRequest& request);
    /// Shows the box modally: the index of the button pressed, or the escape index.
    int ask();

private:
    std::vector<QPushButton*> m_choices;
    int m_escape = -1;
};
