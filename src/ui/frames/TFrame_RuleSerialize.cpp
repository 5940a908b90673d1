#include "ui/frames/TFrame_RuleSerialize.h"

#include "ui/frames/SpinEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;
using Type = TRuleSerialize::SerializeType;
using Where = TRuleSerialize::SerializeWhere;

namespace {

constexpr SuffixPlaces<Where> kSuffix{Where::Suffix, Where::SuffixBeforeExtension};

QLabel* labelFor(const QString& objectName, const QString& text, QWidget* buddy)
{
    auto* label = named<QLabel>(objectName, text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TFrame_RuleSerialize::TFrame_RuleSerialize(QWidget* parent)
    : TFrame_RuleOf(parent), m_type(this), m_where(this),
      m_skipExtension(skipExtensionBox(u"RadioButton_SerializeAtSuffixSkipExtension"_s)),
      m_index(named<SpinEdit>(u"SpinEdit_SerializeIndex"_s, 0, 999999999, 9)),
      m_step(named<SpinEdit>(u"SpinEdit_SerializeStep"_s, -99999999, 99999999, 8)),
      m_length(named<SpinEdit>(u"SpinEdit_SerializeLength"_s, 1, 260, 3)),
      m_position(named<SpinEdit>(u"SpinEdit_SerializePosition"_s, 1, 260, 3)),
      m_padLength(named<SpinEdit>(u"SpinEdit_SerializePadToLength"_s, 1, 260, 3))
{
    // Each type's option heads its own box; the two still exclude each other.
    auto* incremental = named<QGroupBox>(u"GroupBox_Incremental"_s);
    auto* incrementalGrid = new QGridLayout(incremental);
    auto* incrementalType =
        m_type.add(named<QRadioButton>(u"RadioButton_SerializeTypeIncremental"_s, tr("Последовательная")),
                   Type::Incremental);
    incrementalGrid->addWidget(incrementalType, 0, 0, 1, 2);
    incrementalGrid->addWidget(labelFor(u"Label18"_s, tr("Начать с:"), m_index), 1, 0);
    incrementalGrid->addWidget(m_index, 1, 1);
    incrementalGrid->addWidget(labelFor(u"Label9"_s, tr("Шаг:"), m_step), 2, 0);
    incrementalGrid->addWidget(m_step, 2, 1);
    incrementalGrid->addWidget(
        m_checks.add(named<QCheckBox>(u"CheckBox_ResetIfFolderChanges"_s, tr("сбросить при смене папки")),
                     &TRuleSerialize::ResetIfFolderChanges),
        3, 0, 1, 2);
    incrementalGrid->setRowStretch(4, 1);

    auto* random = named<QGroupBox>(u"GroupBox_Random"_s);
    auto* randomGrid = new QGridLayout(random);
    randomGrid->addWidget(
        m_type.add(named<QRadioButton>(u"RadioButton_SerializeTypeRandom"_s, tr("Случайная")), Type::Random),
        0, 0, 1, 2);
    randomGrid->addWidget(labelFor(u"Label13"_s, tr("Длина:"), m_length), 1, 0);
    randomGrid->addWidget(m_length, 1, 1);
    auto* unique = m_checks.add(named<QCheckBox>(u"CheckBox_SerializeUnique"_s, tr("желательно уникальные")),
                                &TRuleSerialize::Unique);
    randomGrid->addWidget(unique, 2, 0, 1, 2);
    randomGrid->setRowStretch(3, 1);
    incrementalType->setChecked(true);
    unique->setChecked(true);

    auto* prefix =
        m_where.add(named<QRadioButton>(u"RadioButton_SerializePrefix"_s, tr("префикс")), Where::Prefix);
    auto* suffix =
        m_where.add(named<QRadioButton>(u"RadioButton_SerializeSuffix"_s, tr("суффикс")), Where::Suffix);
    auto* position = m_where.add(named<QRadioButton>(u"RadioButton_SerializePosition"_s, tr("позиция:")),
                                 Where::AtPosition);
    prefix->setChecked(true);
    m_skipExtension->setChecked(true);
    auto* pad = m_checks.add(named<QCheckBox>(u"CheckBox_SerializePadToLength"_s, tr("Кол-во знаков:")),
                             &TRuleSerialize::PadToLength);
    nameAfter(*m_position, *position);
    nameAfter(*m_padLength, *pad);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(incremental, 0, 0, 1, 3);
    grid->addWidget(random, 0, 3, 1, 2);
    grid->addWidget(named<QLabel>(u"Label_SerializeWhere"_s, tr("Куда:")), 1, 0);
    grid->addWidget(prefix, 1, 1);
    grid->addWidget(pad, 1, 3);
    grid->addWidget(m_padLength, 1, 4);
    grid->addWidget(suffix, 2, 1);
    grid->addWidget(m_skipExtension, 2, 2, 1, 2);
    grid->addWidget(position, 3, 1);
    grid->addWidget(m_position, 3, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
}

void TFrame_RuleSerialize::write(const TRuleSerialize& rule)
{
    m_type.check(rule.Type);
    checkPlace(m_where, *m_skipExtension, kSuffix, rule.Where);
    m_checks.write(rule);
    m_index->setValue(rule.Index);
    m_step->setValue(rule.Step);
    m_length->setValue(rule.Length);
    m_position->setValue(rule.Position);
    m_padLength->setValue(rule.PadToLengthValue);
}

void TFrame_RuleSerialize::read(TRuleSerialize& rule) const
{
    rule.Type = m_type.checked(Type::None);
    rule.Where = checkedPlace(m_where, *m_skipExtension, kSuffix, Where::Nowhere);
    m_checks.read(rule);
    rule.Index = m_index->numberOr(0);
    rule.Step = m_step->numberOr(1);
    rule.Length = m_length->numberOr(1);
    rule.Position = m_position->numberOr(1);
    rule.PadToLengthValue = m_padLength->numberOr(1);
}
