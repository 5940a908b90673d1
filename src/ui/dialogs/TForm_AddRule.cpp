#include "ui/dialogs/TForm_AddRule.h"

#include "app/Translations.h"
#include "rules/RuleRegistry.h"
#include "ui/Prompts.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/TForm_HelpString.h"
#include "ui/dialogs/TForm_MetaTags.h"
#include "ui/frames/RuleFrames.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString addCaption() { return TForm_AddRule::tr("Добавить правило"); }

} // namespace

TForm_AddRule::TForm_AddRule(TSettings& settings, QWidget* mainWindow, TForm_HelpString* help)
    : QDialog(mainWindow), m_mainWindow(mainWindow),
      m_help(help ? help : new TForm_HelpString(InstalledLanguageHelpFolder(), this)),
      m_metaTags(new TForm_MetaTags(settings, mainWindow)), m_rules(new QListWidget),
      m_configuration(new QGroupBox(tr(" Конфигурация: "))), m_frames(new QStackedWidget)
{
    setObjectName(u"Form_AddRule"_s);
    setWindowTitle(addCaption());
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    // Modal to the main window only: the help window it opens stays usable beside it.
    setWindowModality(Qt::WindowModal);
    m_metaTags->setParent(this, m_metaTags->windowFlags());
    connect(m_metaTags, &TForm_MetaTags::helpRequested, m_help, &TForm_HelpString::ShowHelpPage);

    m_rules->setObjectName(u"ListBox_Rules"_s);
    m_rules->setAccessibleName(tr("Тип правила"));
    m_configuration->setObjectName(u"GroupBox_Configuration"_s);
    auto* frameLayout = new QVBoxLayout(m_configuration);
    frameLayout->addWidget(m_frames);
    for (const auto& prototype : RuleRegistry()) {
        m_rules->addItem(prototype->Name);
        std::unique_ptr<TFrame_Rule> frame = createRuleFrame(*prototype);
        Q_ASSERT(frame);
        connect(frame.get(), &TFrame_Rule::metaTagRequested, this,
                [this](QLineEdit* edit) { InsertMetaTag(*edit, *m_metaTags); });
        connect(frame.get(), &TFrame_Rule::helpRequested, m_help, &TForm_HelpString::ShowHelpPage);
        m_frameOfRule.push_back(frame.get());
        m_frames->addWidget(frame.release());
    }
    // The list is as wide as its longest name, the frame takes the rest.
    m_rules->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_rules->setFixedWidth(m_rules->sizeHintForColumn(0) + 2 * m_rules->frameWidth()
                           + fontMetrics().averageCharWidth() * 4);

    auto* describe = new QAction(tr("Описание"), this);
    describe->setObjectName(u"MenuItem_RuleDescription"_s);
    describe->setStatusTip(tr("Описание правила"));
    connect(describe, &QAction::triggered, this, &TForm_AddRule::showDescription);
    auto* popup = new QMenu(m_rules);
    popup->setObjectName(u"PopupMenu_GlobalRules"_s);
    popup->addAction(describe);
    m_rules->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right press would make the type under the mouse current before its menu describes it.
    m_rules->viewport()->installEventFilter(this);
    connect(m_rules, &QListWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(m_rules->viewport()->mapToGlobal(at)); });

    auto* buttons = new QDialogButtonBox;
    m_add = buttons->addButton(addCaption(), QDialogButtonBox::AcceptRole);
    m_add->setObjectName(u"BitBtn_Add"_s);
    QPushButton* close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(u"BitBtn_Close"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* body = new QHBoxLayout;
    body->addWidget(m_rules);
    body->addWidget(m_configuration, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    // Only now is the button in the dialog, so the dialog takes it as its own default: made
    // default earlier, a focused and left "Закрыть" would take the place for good.
    m_add->setDefault(true);

    connect(m_rules, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || size_t(row) >= RuleRegistry().size() || RuleRegistry()[size_t(row)].get() == m_current)
            return;
        deactivate(Reading::Read);
        activateRule(RuleRegistry()[size_t(row)].get());
    });
    connect(m_rules, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    activateRule(RuleRegistry().front().get());
    // The size it opens with is also the smallest it may take.
    const QSize initial = designSize(*this, 561, 286).expandedTo(sizeHint());
    resize(initial);
    setMinimumSize(initial);
}

TForm_AddRule::~TForm_AddRule() { deactivate(Reading::Read); }

TFrame_Rule* TForm_AddRule::frameOf(const TRule* rule) const
{
    const TRules& registry = RuleRegistry();
    for (size_t index = 0; index < registry.size(); ++index) {
        if (registry[index].get() == rule)
            return m_frameOfRule[index];
    }
    return nullptr;
}

TFrame_Rule* TForm_AddRule::currentFrame() const { return frameOf(m_current); }

void TForm_AddRule::activateRule(TRule* rule)
{
    deactivate(Reading::Skip);
    TFrame_Rule* frame = frameOf(rule);
    if (!frame)
        return;
    m_current = rule;
    frame->WriteToFrame(*rule);
    m_frames->setCurrentWidget(frame);
    const QSignalBlocker quiet(m_rules);
    const TRules& registry = RuleRegistry();
    for (size_t index = 0; index < registry.size(); ++index) {
        if (registry[index].get() == rule)
            m_rules->setCurrentRow(int(index));
    }
}

void TForm_AddRule::deactivate(Reading reading)
{
    if (!m_current)
        return;
    if (reading == Reading::Read)
        currentFrame()->ReadFromFrame(*m_current);
    m_current = nullptr;
}

void TForm_AddRule::setMode(RuleEditorMode mode)
{
    m_mode = mode;
    const bool editing = mode == RuleEditorMode::Edit;
    setWindowTitle(editing ? tr("Изменить правило") : addCaption());
    m_add->setText(editing ? tr("Сохранить правило") : addCaption());
    m_rules->setEnabled(!editing);
}

void TForm_AddRule::showEvent(QShowEvent* event)
{
    CenterOnMainWindow(*this, m_mainWindow);
    if (m_current)
        currentFrame()->WriteToFrame(*m_current);
    QDialog::showEvent(event);
}

void TForm_AddRule::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    // Read on every close, Esc included: the prototype keeps what was typed.
    setMode(RuleEditorMode::Add);
    if (m_current)
        currentFrame()->ReadFromFrame(*m_current);
}

bool TForm_AddRule::eventFilter(QObject* watched, QEvent* event)
{
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == m_rules->viewport() && press
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    return QDialog::eventFilter(watched, event);
}

void TForm_AddRule::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A modal editor alone in the task bar would leave the program behind it unusable:
    // minimizing it minimizes the whole program.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_mainWindow)
        m_mainWindow->showMinimized();
}

std::optional<RuleSetup> TForm_AddRule::showModal()
{
    if (exec() != QDialog::Accepted || !m_current)
        return std::nullopt;
    // The statement comes first: a rule may tidy its settings while it states them.
    RuleSetup setup;
    setup.Name = m_current->Name;
    setup.Statement = m_current->GetStatement();
    setup.Config = m_current->GetConfig();
    return setup;
}

std::optional<RuleSetup> TForm_AddRule::addRule()
{
    setMode(RuleEditorMode::Add);
    return showModal();
}

std::optional<RuleSetup> TForm_AddRule::editRule(const QString& name, const QString& config)
{
    TRule* prototype = FindRuleType(RuleRegistry(), name);
    if (!prototype)
        return std::nullopt;
    prototype->SetConfig(config);
    setMode(RuleEditorMode::Edit);
    activateRule(prototype);
    return showModal();
}

void TForm_AddRule::showDescription()
{
    if (m_current)
        Prompts::tell(this, TMessageKind::Information, m_current->Name + u": "_s + m_current->Description);
}
