#include "ui/dialogs/SettingsPageMetaTags.h"

#include "ui/Icons.h"
#include "util/DateTime.h"
#include "util/DateTimeFormat.h"
#include "util/Paths.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPatternMaxLength = 100;
}

const QString SettingsPageMetaTags::kInvalidFormatText = u"НЕВЕРНЫЙ ФОРМАТ"_s;

SettingsPageMetaTags::SettingsPageMetaTags(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_MetaTags"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"MetaTagSupport"_s, u"Поддержка мета тэгов"_s, &TSettings::Support);
    addNote(*layout,
            u"Внимание: при обработке большого количества файлов, для увеличения производительности, "
            u"эту опцию лучше отключить."_s);
    addSeparator(*layout);

    auto* grid = new QGridLayout;
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(u"Edit_MetaTagDateTimeFormat"_s);
    m_pattern->setMaxLength(kPatternMaxLength);
    auto* patternLabel = new QLabel(u"Формат даты:"_s, this);
    patternLabel->setBuddy(m_pattern);

    auto* help = new QToolButton(this);
    help->setObjectName(u"SpeedButton_MetaTagFormatsInfo"_s);
    help->setText(u"Справка"_s);
    help->setIcon(IconOf(TIcon::Help));
    help->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    help->setAutoRaise(true);

    m_example = new QLineEdit(this);
    m_example->setObjectName(u"Edit_MetaTagDateTimeFormatTest"_s);
    m_example->setReadOnly(true);
    m_example->setFocusPolicy(Qt::NoFocus);
    m_example->setBackgroundRole(QPalette::Button);
    QPalette buttonFace = m_example->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    m_example->setPalette(buttonFace);

    grid->addWidget(patternLabel, 0, 0);
    grid->addWidget(m_pattern, 1, 0);
    grid->addWidget(new QLabel(u"Предпросмотр:"_s, this), 2, 0);
    grid->addWidget(m_example, 3, 0);
    grid->addWidget(help, 0, 1, 3, 1, Qt::AlignTop);
    layout->addLayout(grid);
    auto* note = addNote(*layout, u"Внимание: формат будет сохранен после подтверждения."_s);
    note->setObjectName(u"Label_MetaTagFormatNote"_s);
    layout->addStretch();

    // Every change, typed or pasted, refreshes the example.
    connect(m_pattern, &QLineEdit::textChanged, this, &SettingsPageMetaTags::refreshExample);
    connect(help, &QToolButton::clicked, this, &SettingsPageMetaTags::HelpRequested);
}

bool SettingsPageMetaTags::IsValidDateTimePattern(const QString& pattern)
{
    return IsValidFileName(FormatDateTime(pattern, Now()));
}

void SettingsPageMetaTags::LoadControls(const TSettings& settings)
{
    SettingsPage::LoadControls(settings);
    // A longer pattern from the settings file is shown whole rather than cut short.
    m_pattern->setMaxLength(std::max<int>(kPatternMaxLength, int(settings.DateTimeFormat.size())));
    m_pattern->setText(settings.DateTimeFormat);
    refreshExample();
}

void SettingsPageMetaTags::StoreControls(TSettings& settings) const
{
    SettingsPage::StoreControls(settings);
    if (IsValidDateTimePattern(m_pattern->text()))
        settings.DateTimeFormat = m_pattern->text();
}

void SettingsPageMetaTags::refreshExample()
{
    const QString formatted = FormatDateTime(m_pattern->text(), Now());
    m_example->setText(IsValidFileName(formatted) ? formatted : kInvalidFormatText);
    m_example->setCursorPosition(0);
}
