#include "ui/dialogs/TForm_Analyze.h"

#include "core/Preview.h"
#include "rules/RuleList.h"
#include "ui/CommandGuard.h"
#include "ui/Icons.h"
#include "ui/ScriptStop.h"
#include "ui/WindowHost.h"
#include "ui/dialogs/DialogPlacement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString TForm_Analyze::caretFormat() { return tr("Позиция курсора = %1"); }
QString TForm_Analyze::selectionFormat() { return tr("Выделение начинается с = %1 позиции,  длина = %2"); }

TForm_Analyze::TForm_Analyze(RuleList& rules, QWidget* mainWindow)
    : QDialog(mainWindow), m_rules(rules), m_mainWindow(mainWindow), m_textIn(new QPlainTextEdit(this)),
      m_textOut(new QPlainTextEdit(this)), m_status(new QStatusBar(this)),
      m_host(std::make_unique<WindowHost>(*this))
{
    setObjectName(u"Form_Analyze"_s);
    setWindowTitle(tr("Анализ строки..."));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_textIn->setObjectName(u"Memo_TextIn"_s);
    m_textOut->setObjectName(u"Memo_TextOut"_s);
    m_textOut->setReadOnly(true);
    QPalette background = m_textOut->palette();
    background.setColor(QPalette::Base, background.color(QPalette::Window));
    m_textOut->setPalette(background);
    for (QPlainTextEdit* memo : {m_textIn, m_textOut}) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(true);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* test = buttons->addButton(tr("Применить правила"), QDialogButtonBox::ActionRole);
    test->setObjectName(u"BitBtn_Test"_s);
    test->setIcon(iconOf(Icon::Run));
    test->setDefault(true);
    QPushButton* close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(u"BitBtn_Cancel"_s);
    close->setIcon(iconOf(Icon::Close));
    m_status->setObjectName(u"StatusBar"_s);
    m_status->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    // Each memo is named by the label above it, and the label's key reaches it.
    auto* inLabel = new QLabel(tr("Введите текст, который вы хотите проанализировать"), this);
    inLabel->setBuddy(m_textIn);
    layout->addWidget(inLabel);
    layout->addWidget(m_textIn, 1);
    auto* outLabel = new QLabel(tr("Строка, после применения правил:"), this);
    outLabel->setBuddy(m_textOut);
    layout->addWidget(outLabel);
    layout->addWidget(m_textOut, 1);
    layout->addWidget(buttons);
    layout->addWidget(m_status);
    setFixedSize(designSize(*this, 389, 244).expandedTo(layout->minimumSize()));

    connect(test, &QPushButton::clicked, this, [this] { runCommand(this, [this] { applyRules(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_textIn, &QPlainTextEdit::cursorPositionChanged, this, &TForm_Analyze::updateStatus);
    connect(m_textIn, &QPlainTextEdit::selectionChanged, this, &TForm_Analyze::updateStatus);
}

TForm_Analyze::~TForm_Analyze() = default;

void TForm_Analyze::ShowAnalyzer(const QString& text)
{
    m_textOut->clear();
    if (!text.isEmpty())
        m_textIn->setPlainText(text);
    if (!isVisible())
        exec();
}

void TForm_Analyze::showEvent(QShowEvent* event)
{
    CenterOnMainWindow(*this, m_mainWindow);
    m_textIn->selectAll();
    m_textIn->setFocus();
    updateStatus();
    QDialog::showEvent(event);
}

void TForm_Analyze::applyRules()
{
    // A script may loop for good: it runs as a pass does, with progress and "Отмена".
    m_host->beginWork();
    const auto endWork = qScopeGuard([this] { m_host->endWork(); });
    bool stopped = false;
    TRules rules = m_rules.GetRules(false);
    letScriptsStop(rules, *m_host, stopped);
    TTextPreview preview(std::move(rules));
    const QString name = preview.Apply(m_textIn->toPlainText());
    if (stopped)
        m_textOut->clear();
    else
        m_textOut->setPlainText(name);
}

void TForm_Analyze::updateStatus()
{
    const QTextCursor cursor = m_textIn->textCursor();
    if (cursor.hasSelection())
        m_status->showMessage(selectionFormat()
                                  .arg(cursor.selectionStart() + 1)
                                  .arg(cursor.selectionEnd() - cursor.selectionStart()));
    else
        m_status->showMessage(caretFormat().arg(cursor.position() + 1));
}
