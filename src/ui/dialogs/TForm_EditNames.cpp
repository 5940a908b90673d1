#include "ui/dialogs/TForm_EditNames.h"

#include "ui/Prompts.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/frames/ScriptEditor.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TForm_EditNames::TForm_EditNames(QWidget* mainWindow)
    : QDialog(mainWindow), m_mainWindow(mainWindow),
      m_editor(new ScriptEditor(this, ScriptEditor::Highlighting::None))
{
    setObjectName(u"Form_EditNames"_s);
    setWindowTitle(tr("Редактировать новые имена как текст"));
    m_editor->setObjectName(u"Memo_Names"_s);
    auto* label = new QLabel(tr("Строка на файл: номер файла, табуляция, новое имя. Удаленная строка "
                                "оставляет имя файла как есть."),
                             this);
    label->setWordWrap(true);
    label->setBuddy(m_editor);
    m_editor->setAccessibleName(tr("Новые имена"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* applyButton = buttons->addButton(tr("Применить"), QDialogButtonBox::AcceptRole);
    applyButton->setObjectName(u"Button_Apply"_s);
    QPushButton* cancelButton = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(u"Button_Cancel"_s);
    // Enter makes a line break in the text; the dialog is applied with the button or Ctrl+Enter.
    applyButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(applyButton, &QPushButton::clicked, this, &TForm_EditNames::apply);
    auto* applyKeys = new QAction(this);
    applyKeys->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    addAction(applyKeys);
    connect(applyKeys, &QAction::triggered, this, &TForm_EditNames::apply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_editor, 1);
    layout->addWidget(buttons);
    resize(designSize(*this, 560, 420));
}

std::optional<std::vector<NamesTextChange>> TForm_EditNames::edit(const MarkedNames& names)
{
    m_count = names.Count();
    m_changes.clear();
    m_editor->setPlainText(names.Text());
    m_editor->moveCaretTo(1, 1);
    m_editor->setFocus();
    CenterOnMainWindow(*this, m_mainWindow);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return std::move(m_changes);
}

void TForm_EditNames::apply()
{
    try {
        m_changes = ReadNamesText(m_editor->toPlainText(), m_count);
    } catch (const NamesTextError& error) {
        m_editor->moveCaretTo(int(error.line()), 1);
        Prompts::tell(this, TMessageKind::Error, error.message());
        return;
    }
    accept();
}
