#include "ui/frames/TFrame_RuleCase.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Style = TRuleCase::Style;

TFrame_RuleCase::TFrame_RuleCase(QWidget* parent)
    : TFrame_RuleOf(parent), m_what(this), m_fragments(textEdit(u"Edit_CaseForce"_s))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    struct Option
    {
        QStringView name;
        const char* caption;
        Style style;
    };
    static constexpr Option kOptions[] = {
        {u"RadioButton_CaseCapitalize", QT_TR_NOOP("Каждое Слово С Заглавной"), Style::CapitalizeEveryWord},
        {u"RadioButton_CaseAllLower", QT_TR_NOOP("все в нижнем регистре"), Style::AllLower},
        {u"RadioButton_CaseAllUpper", QT_TR_NOOP("ВСЕ В ВЕРХНЕМ РЕГИСТРЕ"), Style::AllUpper},
        {u"RadioButton_CaseInvert", QT_TR_NOOP("иНВЕРТИРОВАТЬ рЕГИСТР"), Style::InvertCase},
        {u"RadioButton_CaseFirstLetterCapital", QT_TR_NOOP("Первая буква заглавная"),
         Style::FirstLetterCapital},
    };
    for (const Option& option : kOptions) {
        QRadioButton* radio =
            m_what.add(named<QRadioButton>(option.name.toString(), tr(option.caption)), option.style);
        // Double-clicking the checked option leaves no option checked: no case change.
        radio->installEventFilter(this);
        column->addWidget(radio);
    }
    m_what.check(Style::CapitalizeEveryWord);

    auto* skipExtension =
        m_checks.add(skipExtensionBox(u"CheckBox_CaseSkipExtension"_s), &TRuleCase::SkipExtension);
    skipExtension->setChecked(true);
    column->addWidget(skipExtension);
    column->addWidget(m_checks.add(
        named<QCheckBox>(u"CheckBox_CaseExtensionAlwaysLowerCase"_s, tr("расширение в нижнем регистре")),
        &TRuleCase::ExtensionAlwaysLowerCase));
    auto* forceRow = new QHBoxLayout;
    auto* force = m_checks.add(named<QCheckBox>(u"CheckBox_CaseForce"_s, tr("регистр для фрагментов:")),
                               &TRuleCase::ForceCase);
    forceRow->addWidget(force);
    forceRow->addWidget(m_fragments, 1);
    nameAfter(*m_fragments, *force);
    column->addLayout(forceRow);
    auto* hint = named<QLabel>(u"StaticText_CaseForceHint"_s,
                               tr("Подсказка: регистр фрагментов отделенных пробелами будет изменен в "
                                  "сответствии с введенным выше шаблоном, например: CD DVD DJ"));
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addStretch();
}

bool TFrame_RuleCase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* radio = qobject_cast<QRadioButton*>(watched);
        if (radio && radio->isChecked()) {
            m_what.uncheckAll();
            return true;
        }
    }
    return TFrame_RuleOf::eventFilter(watched, event);
}

void TFrame_RuleCase::write(const TRuleCase& rule)
{
    m_what.check(rule.What);
    m_checks.write(rule);
    m_fragments->setText(rule.FragmentsText);
}

void TFrame_RuleCase::read(TRuleCase& rule) const
{
    rule.What = m_what.checked(Style::None);
    m_checks.read(rule);
    rule.FragmentsText = m_fragments->text();
}
