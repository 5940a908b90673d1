#include "ui/dialogs/TForm_PresetSave.h"

#include "presets/TPresets.h"
#include "ui/CommandGuard.h"
#include "ui/Icons.h"
#include "ui/Prompts.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/PromptsHost.h"
#include "util/NamedTextFiles.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString TForm_PresetSave::saveFailedMessage() { return tr("Не удается сохранить набор правил \"%1\"!"); }

TForm_PresetSave::TForm_PresetSave(TPresets& presets, RuleList& rules, QWidget* mainWindow)
    : QDialog(mainWindow), m_presets(presets), m_rules(rules), m_mainWindow(mainWindow),
      m_name(new QLineEdit(this)), m_list(new QListWidget(this))
{
    setObjectName(u"Form_PresetSave"_s);
    setWindowTitle(tr("Сохранить набор как..."));
    m_name->setObjectName(u"LabeledEdit_Name"_s);
    m_list->setObjectName(u"ListBox_Presets"_s);
    m_list->setAccessibleName(tr("Наборы правил"));
    m_list->setBackgroundRole(QPalette::Window);
    QPalette windowColour = m_list->palette();
    windowColour.setColor(QPalette::Base, windowColour.color(QPalette::Window));
    m_list->setPalette(windowColour);

    auto* nameLabel = new QLabel(tr("Имя набора:"), this);
    nameLabel->setBuddy(m_name);
    auto* listLabel = new QLabel(tr("Или записать поверх существующего набора:"), this);
    listLabel->setObjectName(u"Label1"_s);
    listLabel->setBuddy(m_list);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* saveButton = buttons->addButton(tr("&Сохранить"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(u"BitBtn_Save"_s);
    saveButton->setIcon(iconOf(Icon::Save));
    saveButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(m_name);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(designSize(*this, 260, 300));

    connect(saveButton, &QPushButton::clicked, this, [this] { runCommand(this, [this] { save(); }); });
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_name->setText(item->text()); });
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!name.isEmpty() && m_list->hasFocus())
            m_name->setText(name);
    });
    connect(m_name, &QLineEdit::textEdited, m_list, &QListWidget::clearSelection);
}

void TForm_PresetSave::showEvent(QShowEvent* event)
{
    CenterOnMainWindow(*this, m_mainWindow);
    m_name->setText(m_presets.CurrentPresetName());
    m_name->selectAll();
    m_name->setFocus();
    m_list->clear();
    m_list->addItems(m_presets.ListPresets());
    QDialog::showEvent(event);
}

void TForm_PresetSave::save()
{
    const QString name = RemoveAmpersands(m_name->text());
    if (!IsValidFileName(name)) {
        Prompts::tell(this, TMessageKind::Warning, NamedTextFiles::InvalidNameMessage());
        return;
    }
    PromptsHost host(this);
    if (m_presets.SavePreset(name, m_rules, host) || host.declined()) {
        accept();
        return;
    }
    // The rules are still in the window: the user can try another name or folder.
    Prompts::tell(this, TMessageKind::Error, saveFailedMessage().arg(name));
}
