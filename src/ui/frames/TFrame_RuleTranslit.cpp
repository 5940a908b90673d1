#include "ui/frames/TFrame_RuleTranslit.h"

#include "rules/TranslitAlphabets.h"
#include "ui/frames/NamedTextMenu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Direction = TRuleTranslit::TranslitDirection;

TFrame_RuleTranslit::TFrame_RuleTranslit(QWidget* parent)
    : TFrame_RuleOf(parent), m_alphabet(named<QPlainTextEdit>(u"Memo_Alphabet"_s)), m_direction(this),
      m_skipExtension(skipExtensionBox(u"CheckBox_SkipExtension"_s)),
      m_alphabets(new NamedTextMenu(TranslitAlphabets::forThisProgram(),
                                    {tr("Выбрать правило транслита..."), tr("Сохранить правило транслита..."),
                                     TranslitAlphabets::SaveTitle(), TranslitAlphabets::SavePrompt()},
                                    *m_alphabet, u"PopupMenu_Translits"_s))
{
    m_alphabet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* label = named<QLabel>(u"Label1"_s, tr("Правила транслита:"));
    label->setBuddy(m_alphabet);
    auto* menuButton = named<QToolButton>(u"SpeedButton_Translits"_s);
    menuButton->setArrowType(Qt::DownArrow);
    menuButton->setToolTip(tr("Правила транслитерации"));
    menuButton->setAccessibleName(menuButton->toolTip());
    connect(menuButton, &QToolButton::clicked, this,
            [this, menuButton] { m_alphabets->popup(menuButton->mapToGlobal(QPoint(0, 0))); });

    auto* forward = m_direction.add(named<QRadioButton>(u"RadioButton_DirectionForward"_s, tr("вперед")),
                                    Direction::Forward);
    auto* backward = m_direction.add(named<QRadioButton>(u"RadioButton_DirectionBackward"_s, tr("назад")),
                                     Direction::Backward);
    forward->setChecked(true);
    m_skipExtension->setChecked(true);
    auto* hint = named<QLabel>(
        u"Label_HintText"_s, tr("Правила траслитерации - это набор пар букв отделенных знаком равенства; они "
                                "применяются для передачи не английских букв буквами английского алфавита."));
    hint->setWordWrap(true);

    auto* side = new QVBoxLayout;
    side->addWidget(named<QLabel>(u"Label2"_s, tr("Направление:")));
    side->addWidget(forward);
    side->addWidget(backward);
    side->addSpacing(fontMetrics().height() / 2);
    side->addWidget(named<QLabel>(u"Label3"_s, tr("Подсказка:")));
    side->addWidget(hint);
    side->addStretch();
    side->addWidget(m_skipExtension);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label, 0, 0);
    grid->addWidget(menuButton, 0, 1, Qt::AlignRight);
    grid->addWidget(m_alphabet, 1, 0, 1, 2);
    grid->addLayout(side, 0, 2, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(1, 1);
}

void TFrame_RuleTranslit::write(const TRuleTranslit& rule)
{
    m_alphabet->setPlainText(rule.Alphabet);
    m_direction.check(rule.Direction == Direction::Backward ? Direction::Backward : Direction::Forward);
    m_skipExtension->setChecked(rule.SkipExtension);
}

void TFrame_RuleTranslit::read(TRuleTranslit& rule) const
{
    rule.Alphabet = memoText(*m_alphabet);
    rule.Direction = m_direction.checked(Direction::Forward);
    rule.SkipExtension = m_skipExtension->isChecked();
}
