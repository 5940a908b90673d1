#include "ui/frames/OccurrenceOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

OccurrenceOptions::OccurrenceOptions(QWidget* frame, const QString& rule)
    : m_which(frame),
      m_label(named<QLabel>(u"Label_%1Occurances"_s.arg(rule),
                            QCoreApplication::translate("OccurrenceOptions", "Удалить совпадения:"))),
      m_radios(new QWidget), m_skipExtension(skipExtensionBox(u"CheckBox_SkipExtension"_s)),
      m_caseSensitive(named<QCheckBox>(u"CheckBox_CaseSensitive"_s,
                                       QCoreApplication::translate("OccurrenceOptions", "учитывать регистр")))
{
    auto* row = new QHBoxLayout(m_radios);
    row->setContentsMargins(0, 0, 0, 0);
    struct Option
    {
        QStringView name;
        const char* caption;
        TOccurrences value;
    };
    static constexpr Option kOptions[] = {
        {u"All", QT_TRANSLATE_NOOP("OccurrenceOptions", "все"), TOccurrences::All},
        {u"First", QT_TRANSLATE_NOOP("OccurrenceOptions", "первое"), TOccurrences::First},
        {u"Last", QT_TRANSLATE_NOOP("OccurrenceOptions", "последнее"), TOccurrences::Last},
    };
    for (const Option& option : kOptions) {
        row->addWidget(
            m_which.add(named<QRadioButton>(u"RadioButton_%1%2"_s.arg(rule, option.name),
                                            QCoreApplication::translate("OccurrenceOptions", option.caption)),
                        option.value));
    }
    row->addStretch();
    m_which.check(TOccurrences::All);
    m_skipExtension->setChecked(true);
}

void OccurrenceOptions::addTo(QGridLayout& grid, int row, int columns)
{
    grid.addWidget(m_label, row, 0, 1, columns);
    grid.addWidget(m_radios, row + 1, 0, 1, columns);
    grid.addWidget(m_skipExtension, row + 2, 0, 1, columns);
    grid.addWidget(m_caseSensitive, row + 3, 0, 1, columns);
    grid.setRowStretch(row + 4, 1);
}

QWidget* addSeparatorButton(const QString& objectName, std::initializer_list<QLineEdit*> edits)
{
    auto* button = named<QToolButton>(objectName);
    button->setText(u"+"_s);
    button->setToolTip(QCoreApplication::translate("OccurrenceOptions", "Разделитель"));
    button->setStatusTip(button->toolTip());
    button->setAccessibleName(button->toolTip());
    const std::vector<QLineEdit*> targets(edits);
    QObject::connect(button, &QToolButton::clicked, button, [targets] {
        for (QLineEdit* edit : targets)
            edit->setText(edit->text() + kItemSeparator);
        QLineEdit* first = targets.front();
        first->setFocus(Qt::OtherFocusReason);
        first->deselect();
        first->setCursorPosition(int(first->text().size()));
    });
    return button;
}
