#include "ui/dialogs/SettingsPageMetaTags.h"

#include "ui/Icons.h"
#include "util/DateTime.h"
#include "util/DateTimeFormat.h"
#include "util/Paths.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPatternMaxLength = 100;
}

QString SettingsPageMetaTags::invalidFormatText() { return tr("НЕВЕРНЫЙ ФОРМАТ"); }

SettingsPageMetaTags::SettingsPageMetaTags(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_MetaTags"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"MetaTagSupport"_s, tr("Поддержка мета тэгов"), &TSettings::Support);
    addNote(*layout,
            tr("Внимание: при обработке большого количества файлов, для увеличения производительности, "
               "эту опцию лучше отключить."));
    addSeparator(*layout);

    auto* grid = new QGridLayout;
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(u"Edit_MetaTagDateTimeFormat"_s);
    m_pattern->setMaxLength(kPatternMaxLength);
    auto* patternLabel = new QLabel(tr("Формат даты:"), this);
    patternLabel->setBuddy(m_pattern);

    auto* help = new QToolButton(this);
    help->setObjectName(u"SpeedButton_MetaTagFormatsInfo"_s);
    help->setText(tr("Справка"));
    help->setIcon(iconOf(Icon::Help));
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
    grid->addWidget(new QLabel(tr("Предпросмотр:"), this), 2, 0);
    grid->addWidget(m_example, 3, 0);
    grid->addWidget(help, 0, 1, 3, 1, Qt::AlignTop);
    layout->addLayout(grid);
    auto* note = addNote(*layout, tr("Внимание: формат будет сохранен после подтверждения."));
    note->setObjectName(u"Label_MetaTagFormatNote"_s);
    addSeparator(*layout);

    // A camera whose clock was wrong: whole days, hours and minutes, each with its sign.
    auto* shiftLabel = new QLabel(tr("Сдвиг часов камеры:"), this);
    auto* shiftRow = new QHBoxLayout;
    const auto shiftBox = [&](const QString& name, int range, const QString& suffix, const QString& unit) {
        auto* box = new QSpinBox(this);
        box->setObjectName(name);
        box->setRange(-range, range);
        box->setSuffix(suffix);
        box->setAccessibleName(shiftLabel->text() + u' ' + unit);
        connect(box, &QSpinBox::valueChanged, this, &SettingsPageMetaTags::refreshExample);
        shiftRow->addWidget(box);
        return box;
    };
    m_shiftDays = shiftBox(u"SpinEdit_ClockShiftDays"_s, 36500, tr(" дн."), tr("дни"));
    m_shiftHours = shiftBox(u"SpinEdit_ClockShiftHours"_s, 23, tr(" ч"), tr("часы"));
    m_shiftMinutes = shiftBox(u"SpinEdit_ClockShiftMinutes"_s, 59, tr(" мин"), tr("минуты"));
    shiftRow->addStretch();
    shiftLabel->setBuddy(m_shiftDays);
    layout->addWidget(shiftLabel);
    layout->addLayout(shiftRow);
    m_shiftExample = new QLabel(this);
    m_shiftExample->setObjectName(u"Label_ClockShiftExample"_s);
    layout->addWidget(m_shiftExample);
    addNote(*layout,
            tr("Сдвиг прибавляется к датам, записанным камерой (EXIF и видео), но не к датам файлов."));
    layout->addStretch();

    // Every change, typed or pasted, refreshes the example.
    connect(m_pattern, &QLineEdit::textChanged, this, &SettingsPageMetaTags::refreshExample);
    connect(help, &QToolButton::clicked, this, &SettingsPageMetaTags::helpRequested);
}

bool SettingsPageMetaTags::isValidDateTimePattern(const QString& pattern)
{
    return IsValidFileName(FormatDateTime(pattern, Now()));
}

void SettingsPageMetaTags::loadControls(const TSettings& settings)
{
    SettingsPage::loadControls(settings);
    // A longer pattern from the settings file is shown whole rather than cut short.
    m_pattern->setMaxLength(std::max<int>(kPatternMaxLength, int(settings.DateTimeFormat.size())));
    m_pattern->setText(settings.DateTimeFormat);
    // Each part keeps the sign of the whole, so -90 minutes reads as -1 h -30 min.
    m_shiftDays->setValue(int(settings.ClockShift / (24 * 60)));
    m_shiftHours->setValue(int(settings.ClockShift / 60 % 24));
    m_shiftMinutes->setValue(int(settings.ClockShift % 60));
    refreshExample();
}

void SettingsPageMetaTags::storeControls(TSettings& settings) const
{
    SettingsPage::storeControls(settings);
    if (isValidDateTimePattern(m_pattern->text()))
        settings.DateTimeFormat = m_pattern->text();
    settings.ClockShift = int(shiftMinutes());
}

qint64 SettingsPageMetaTags::shiftMinutes() const
{
    return (qint64(m_shiftDays->value()) * 24 + m_shiftHours->value()) * 60 + m_shiftMinutes->value();
}

void SettingsPageMetaTags::refreshExample()
{
    const TDateTime now = m_clock();
    const QString formatted = FormatDateTime(m_pattern->text(), now);
    m_example->setText(IsValidFileName(formatted) ? formatted : invalidFormatText());
    m_example->setCursorPosition(0);
    const QString pattern = IsValidFileName(formatted) ? m_pattern->text() : u"dd-mm-yyyy hh.nn.ss"_s;
    m_shiftExample->setText(
        tr("Пример: %1 → %2")
            .arg(FormatDateTime(pattern, now), FormatDateTime(pattern, ShiftByMinutes(now, shiftMinutes()))));
}
