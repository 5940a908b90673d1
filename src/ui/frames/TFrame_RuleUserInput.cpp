#include "ui/frames/TFrame_RuleUserInput.h"

#include "ui/CommandGuard.h"
#include "ui/Prompts.h"
#include "ui/frames/FrameParts.h"
#include "util/FileOperations.h"
#include "util/WideStrings.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

TFrame_RuleUserInput::TFrame_RuleUserInput(QWidget* parent)
    : TFrame_RuleOf(parent), m_input(named<QPlainTextEdit>(u"Memo_Input"_s)),
      m_leaveOriginalExtension(
          named<QCheckBox>(u"CheckBox_LeaveOriginalExtension"_s, tr("сохранить исходное расширение"))),
      m_options(named<QMenu>(u"PopupMenu_Options"_s, this))
{
    m_input->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_input->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* label = named<QLabel>(u"Label1"_s, tr("Введите новые имена файлов:"));
    label->setBuddy(m_input);

    QAction* load =
        m_options->addAction(tr("Загрузить из текстового файла"), this, &TFrame_RuleUserInput::loadFromFile);
    load->setObjectName(u"MenuItem_Load"_s);
    m_options->addSeparator()->setObjectName(u"N1"_s);
    QAction* paste = m_options->addAction(tr("Вставить из Буфера обмена"), this,
                                          &TFrame_RuleUserInput::pasteFromClipboard);
    paste->setObjectName(u"MenuItem_Paste"_s);
    auto* optionsButton = named<QToolButton>(u"SpeedButton_Options"_s);
    optionsButton->setText(tr("Опции"));
    connect(optionsButton, &QToolButton::clicked, this, [this, optionsButton] {
        m_options->popup(optionsButton->mapToGlobal(QPoint(0, optionsButton->height())));
    });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(m_input, 1, 0, 1, 2);
    grid->addWidget(m_leaveOriginalExtension, 2, 0);
    grid->addWidget(optionsButton, 2, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

void TFrame_RuleUserInput::write(const TRuleUserInput& rule)
{
    // Every item is a line of its own that ends with a line break, so a last empty item
    // stays an item.
    QString text;
    for (const QString& item : rule.Items)
        text += item + u'\n';
    m_input->setPlainText(text);
    m_leaveOriginalExtension->setChecked(rule.LeaveOriginalExtension);
}

void TFrame_RuleUserInput::read(TRuleUserInput& rule) const
{
    // A final line break opens no new line; an empty memo holds none.
    const QString text = memoLines(*m_input);
    rule.Items = text.isEmpty() ? TStringsArray() : SplitLines(text);
    if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        rule.Items.removeLast();
    rule.LeaveOriginalExtension = m_leaveOriginalExtension->isChecked();
}

void TFrame_RuleUserInput::loadFromFile()
{
    const QString chosen =
        Prompts::openFile(window(), QString(), QString(), u"All files (*);;Text files (*.txt)"_s);
    if (chosen.isEmpty())
        return;
    runCommand(window(), [&] {
        // Text that is not UTF-8 gives an empty list rather than mangled names; a byte-order
        // mark from the editor that wrote the list would start the first name unseen.
        QString names = Utf8ToWideOrEmpty(FileReadContent(chosen));
        if (names.startsWith(u'\uFEFF'))
            names.remove(0, 1);
        m_input->setPlainText(names);
    });
}

void TFrame_RuleUserInput::pasteFromClipboard()
{
    m_input->clear();
    m_input->paste();
}
