#include "ui/frames/TFrame_RuleCleanUp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrame_RuleCleanUp::TFrame_RuleCleanUp(QWidget* parent) : TFrame_RuleOf(parent)
{
    auto* brackets = named<QWidget>(u"Panel_Brackets"_s);
    auto* bracketsRow = new QHBoxLayout(brackets);
    bracketsRow->setContentsMargins(0, 0, 0, 0);
    bracketsRow->addWidget(m_checks.add(named<QCheckBox>(u"CheckBox_BracketsRound"_s, u"(...)"_s),
                                        &TRuleCleanUp::BracketsRound));
    bracketsRow->addWidget(m_checks.add(named<QCheckBox>(u"CheckBox_BracketsSquare"_s, u"[...]"_s),
                                        &TRuleCleanUp::BracketsSquare));
    bracketsRow->addWidget(m_checks.add(named<QCheckBox>(u"CheckBox_BracketsCurvy"_s, u"{...}"_s),
                                        &TRuleCleanUp::BracketsCurvy));
    bracketsRow->addStretch();

    auto* spaces = named<QWidget>(u"Panel_Spaces"_s);
    auto* spacesGrid = new QGridLayout(spaces);
    spacesGrid->setContentsMargins(0, 0, 0, 0);
    spacesGrid->addWidget(
        m_checks.add(named<QCheckBox>(u"CheckBox_SpacesDot"_s, tr(". (точка)")), &TRuleCleanUp::SpacesDot), 0,
        0);
    spacesGrid->addWidget(m_checks.add(named<QCheckBox>(u"CheckBox_SpacesComma"_s, tr(", (запятая)")),
                                       &TRuleCleanUp::SpacesComma),
                          0, 1);
    spacesGrid->addWidget(m_checks.add(named<QCheckBox>(u"CheckBox_SpacesUnderscore"_s, u"_"_s),
                                       &TRuleCleanUp::SpacesUnderscore),
                          0, 2);
    spacesGrid->addWidget(
        m_checks.add(named<QCheckBox>(u"CheckBox_SpacesPlus"_s, u"+"_s), &TRuleCleanUp::SpacesPlus), 0, 3);
    spacesGrid->addWidget(
        m_checks.add(named<QCheckBox>(u"CheckBox_SpacesWeb"_s, u"%20"_s), &TRuleCleanUp::SpacesWeb), 0, 4);
    spacesGrid->addWidget(m_checks.add(named<QCheckBox>(u"CheckBox_SpacesSkipVersions"_s,
                                                        tr("пропускать ряды чисел, например версию 1.2.3")),
                                       &TRuleCleanUp::SpacesSkipVersions),
                          1, 0, 1, 6);
    spacesGrid->setColumnStretch(5, 1);

    auto* fixSpaces = m_checks.add(named<QCheckBox>(u"CheckBox_SpacesFix"_s, tr("удалять лишние пробелы")),
                                   &TRuleCleanUp::SpacesFix);
    auto* skipExtension =
        m_checks.add(skipExtensionBox(u"CheckBox_SkipExtension"_s), &TRuleCleanUp::SkipExtension);
    fixSpaces->setChecked(true);
    skipExtension->setChecked(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(named<QLabel>(u"Label_CleanUpStripOutBrackets"_s, tr("Удалить содержимое скобок:")));
    column->addWidget(brackets);
    column->addWidget(
        named<QLabel>(u"Label_CleanUpSpacesAre"_s, tr("Заменить пробелами следующие символы:")));
    column->addWidget(spaces);
    column->addWidget(fixSpaces);
    column->addWidget(skipExtension);
    column->addStretch();
}
