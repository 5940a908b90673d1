#include "ui/dialogs/TForm_PresetsManager.h"

#include "presets/TPresets.h"
#include "ui/CommandGuard.h"
#include "ui/Icons.h"
#include "ui/Prompts.h"
#include "ui/dialogs/DialogPlacement.h"
#include "util/Paths.h"
#include "util/ShellVerbs.h"
#include "util/WideStrings.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString TForm_PresetsManager::copyFailedMessage()
{
    return tr("Не удается скопировать набор правил \"%1\"!");
}
QString TForm_PresetsManager::renameFailedMessage()
{
    return tr("Не удается переименовать набор правил \"%1\"!");
}
QString TForm_PresetsManager::deleteFailedMessage() { return tr("Не удается удалить набор правил \"%1\"!"); }
QString TForm_PresetsManager::deleteQuestion() { return tr("Удалить набор правил \"%1\"?"); }
QString TForm_PresetsManager::editWarning()
{
    return tr(
        "Вы собираетесь изменить файл набора правил вручную!\rЕсли вы не уверенны в том, что вы делаете - "
        "нажмите "
        "Отмена.\r\rПродолжить?");
}

TForm_PresetsManager::TForm_PresetsManager(TPresets& presets, RuleList& rules, QWidget* mainWindow)
    : QDialog(mainWindow), m_presets(presets), m_rules(rules), m_mainWindow(mainWindow),
      m_list(new QListWidget(this))
{
    setObjectName(u"Form_PresetsManager"_s);
    setWindowTitle(tr("Управление наборами"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* folder = new QLabel(u" "_s + presets.PresetsFolder(), this);
    folder->setObjectName(u"Label_PresetsFolder"_s);
    folder->setToolTip(tr("Presets Folder - папка, в которой хранятся все наборы."));
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* tools = new QToolBar(this);
    tools->setObjectName(u"ToolBar_Main"_s);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    struct Command
    {
        const char16_t* name;
        QString caption;
        QIcon icon;
        QList<QKeySequence> keys;
        void (TForm_PresetsManager::*run)();
    };
    const Command commands[] = {
        {u"Load",
         tr("Загрузить"),
         iconOf(Icon::Open),
         {Qt::Key_Return, Qt::Key_Enter},
         &TForm_PresetsManager::loadPreset},
        {u"Copy", tr("Копировать"), iconOf(Icon::Copy), {}, &TForm_PresetsManager::copyPreset},
        {u"Rename",
         tr("Переименовать"),
         iconOf(Icon::Rename),
         {Qt::Key_F2},
         &TForm_PresetsManager::renamePreset},
        {u"Edit", tr("Изменить"), iconOf(Icon::Edit), {Qt::Key_F4}, &TForm_PresetsManager::editPreset},
        {u"Delete",
         tr("Удалить"),
         iconOf(Icon::Delete),
         {Qt::Key_Delete},
         &TForm_PresetsManager::deletePreset},
    };
    for (const Command& command : commands) {
        auto* action = new QAction(command.icon, command.caption, this);
        action->setObjectName(u"SpeedButton_"_s + QString::fromUtf16(command.name));
        action->setShortcuts(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const auto run = command.run;
        connect(action, &QAction::triggered, this,
                [this, run] { runCommand(this, [this, run] { (this->*run)(); }); });
        tools->addAction(action);
        addAction(action);
        tools->widgetForAction(action)->setObjectName(action->objectName());
    }

    m_list->setObjectName(u"ListBox_Presets"_s);
    m_list->setAccessibleName(tr("Наборы правил"));
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this] { runCommand(this, [this] { loadPreset(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder);
    layout->addWidget(tools);
    layout->addWidget(m_list, 1);
    // Every command stays in sight: none hides behind the tool bar's overflow arrow.
    setMinimumWidth(layout->contentsMargins().left() + tools->sizeHint().width()
                    + layout->contentsMargins().right());
    resize(designSize(*this, 420, 300).expandedTo(minimumSize()));
}

void TForm_PresetsManager::showEvent(QShowEvent* event)
{
    CenterOnMainWindow(*this, m_mainWindow);
    refill();
    m_list->setFocus();
    QDialog::showEvent(event);
}

void TForm_PresetsManager::refill()
{
    m_list->clear();
    m_list->addItems(m_presets.ListPresets());
}

QString TForm_PresetsManager::selectedName() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void TForm_PresetsManager::loadPreset()
{
    const QString name = selectedName();
    if (!name.isEmpty())
        m_presets.LoadPreset(name, TPresetArgument::Name, m_rules);
}

void TForm_PresetsManager::copyPreset()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    if (m_presets.CopyPreset(name, name + u" copy"_s))
        refill();
    else
        Prompts::tell(this, TMessageKind::Error, copyFailedMessage().arg(name));
}

void TForm_PresetsManager::renamePreset()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const std::optional<QString> typed =
        Prompts::input(this, tr("Переименовать набор правил"), tr("Новое имя:"), name);
    if (!typed)
        return;
    const QString newName = RemoveAmpersands(*typed);
    if (newName.isEmpty())
        return;
    // A name holding "/" would move the preset out of the folder.
    if (IsValidFileName(newName) && m_presets.RenamePreset(name, newName))
        m_list->selectedItems().front()->setText(newName);
    else
        Prompts::tell(this, TMessageKind::Error, renameFailedMessage().arg(name));
}

void TForm_PresetsManager::editPreset()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    if (Prompts::message(this, TMessageKind::Warning, editWarning(),
                         {PromptButton::Yes, PromptButton::Cancel}, PromptButton::Cancel)
        == PromptButton::Yes)
        OpenInNotepad(m_presets.PresetFileName(name));
}

void TForm_PresetsManager::deletePreset()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    if (Prompts::message(this, TMessageKind::Confirmation, deleteQuestion().arg(name),
                         {PromptButton::Yes, PromptButton::Cancel}, PromptButton::Yes)
        != PromptButton::Yes)
        return;
    if (m_presets.DeletePreset(name)) {
        delete m_list->selectedItems().front();
        // The next row takes the focus only: a second Delete must not hit a preset unchosen.
        m_list->clearSelection();
    } else
        Prompts::tell(this, TMessageKind::Error, deleteFailedMessage().arg(name));
}
