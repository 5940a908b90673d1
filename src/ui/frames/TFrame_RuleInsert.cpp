#include "ui/frames/TFrame_RuleInsert.h"

#include "ui/frames/MetaTagButton.h"
#include "ui/frames/SpinEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Place = TRuleInsert::Place;

namespace {

constexpr SuffixPlaces<Place> kSuffix{Place::SuffixAfterExtension, Place::SuffixBeforeExtension};

} // namespace

TFrame_RuleInsert::TFrame_RuleInsert(QWidget* parent)
    : TFrame_RuleOf(parent), m_text(textEdit(u"Edit_Insert"_s)), m_where(this),
      m_skipExtension(skipExtensionBox(u"CheckBox_InsertSkipExtension"_s)),
      m_position(named<SpinEdit>(u"SpinEdit_InsertPosition"_s, 1, 260, 3)),
      m_afterText(textEdit(u"Edit_InsertAfterText"_s)), m_beforeText(textEdit(u"Edit_InsertBeforeText"_s))
{
    auto* metaTag = named<QToolButton>(u"SpeedButton_InsertMetaTag"_s);
    metaTag->setText(tr("Вставить мета тэг"));
    connectMetaTagButton(*this, *m_text, *metaTag);

    auto* what = named<QLabel>(u"Label_InsertWhat"_s, tr("Что:"));
    what->setBuddy(m_text);
    auto* prefix =
        m_where.add(named<QRadioButton>(u"RadioButton_InsertPrefix"_s, tr("префикс")), Place::Prefix);
    auto* suffix = m_where.add(named<QRadioButton>(u"RadioButton_InsertSuffix"_s, tr("суффикс")),
                               Place::SuffixAfterExtension);
    auto* position =
        m_where.add(named<QRadioButton>(u"RadioButton_InsertPosition"_s, tr("позиция:")), Place::AtPosition);
    auto* after =
        m_where.add(named<QRadioButton>(u"RadioButton_InsertAfterText"_s, tr("после:")), Place::AfterText);
    auto* before =
        m_where.add(named<QRadioButton>(u"RadioButton_InsertBeforeText"_s, tr("перед:")), Place::BeforeText);
    prefix->setChecked(true);
    m_skipExtension->setChecked(true);
    nameAfter(*m_position, *position);
    nameAfter(*m_afterText, *after);
    nameAfter(*m_beforeText, *before);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(what, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 2);
    grid->addWidget(metaTag, 0, 3);
    grid->addWidget(named<QLabel>(u"Label_InsertWhere"_s, tr("Куда:")), 1, 0);
    grid->addWidget(prefix, 1, 1);
    grid->addWidget(suffix, 2, 1);
    grid->addWidget(m_skipExtension, 2, 2, 1, 2);
    grid->addWidget(position, 3, 1);
    grid->addWidget(m_position, 3, 2, Qt::AlignLeft);
    grid->addWidget(after, 4, 1);
    grid->addWidget(m_afterText, 4, 2, 1, 2);
    grid->addWidget(before, 5, 1);
    grid->addWidget(m_beforeText, 5, 2, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(6, 1);
}

void TFrame_RuleInsert::write(const TRuleInsert& rule)
{
    m_text->setText(rule.Text);
    checkPlace(m_where, *m_skipExtension, kSuffix, rule.Where);
    m_position->setValue(rule.Position);
    m_afterText->setText(rule.InsertAfterText);
    m_beforeText->setText(rule.InsertBeforeText);
}

void TFrame_RuleInsert::read(TRuleInsert& rule) const
{
    rule.Text = m_text->text();
    rule.Where = checkedPlace(m_where, *m_skipExtension, kSuffix, Place::None);
    rule.Position = m_position->numberOr(1);
    rule.InsertAfterText = m_afterText->text();
    rule.InsertBeforeText = m_beforeText->text();
}
