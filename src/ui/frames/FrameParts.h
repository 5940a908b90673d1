#pragma once

#include "util/WideStrings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QTextDocument>

#include <limits>
#include <utility>
#include <vector>

// Small pieces every rule frame is built from.

/// A new widget with its component name; the layout it goes into becomes its parent.
template <class Widget, class... Args>
Widget* named(const QString& objectName, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(objectName);
    return widget;
}

/// A one-line field for a text of a rule. It takes texts of any length: the rules set none,
/// and a field's usual limit would cut a longer text when the rule is shown.
/// The "skip extension" box that most rule frames carry, under the frame's own name.
inline QCheckBox* skipExtensionBox(const QString& objectName)
{
    return named<QCheckBox>(objectName, QCoreApplication::translate("FrameParts", "пропускать расширение"));
}

inline QLineEdit* textEdit(const QString& objectName)
{
    auto* edit = named<QLineEdit>(objectName);
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

/// A field that stands beside an option or a check box, not a label, is named after that
/// caption (without its colon): a screen reader cannot tell which caption it belongs to.
inline void nameAfter(QWidget& field, const QAbstractButton& caption)
{
    QString name = caption.text();
    name.remove(u'&');
    if (name.endsWith(u':'))
        name.chop(1);
    field.setAccessibleName(name);
}

/// A memo's lines joined by LF. Unlike toPlainText it leaves no-break spaces and line
/// separators as they are: they may stand in names.
inline QString memoLines(const QPlainTextEdit& memo)
{
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

/// A memo's text with its lines joined by CR LF, as the rules keep multi-line texts.
inline QString memoText(const QPlainTextEdit& memo) { return WithCrLfLineBreaks(memoLines(memo)); }

/// Option buttons that stand for the values of one setting; they exclude each other even
/// when they sit in different boxes, and the setting may also have no option checked.
template <typename Value>
class RadioChoice
{
public:
    explicit RadioChoice(QObject* owner) : m_group(new QButtonGroup(owner)) {}

    QRadioButton* add(QRadioButton* radio, Value value)
    {
        m_group->addButton(radio);
        m_options.emplace_back(radio, value);
        return radio;
    }

    /// The value of the first checked option in the order they were added; `none` when no
    /// option is checked.
    Value checked(Value none) const
    {
        for (const auto& [radio, value] : m_options)
            if (radio->isChecked())
                return value;
        return none;
    }

    /// Checks the option of `value`; with no such option every option is unchecked.
    void check(Value value)
    {
        for (const auto& [radio, optionValue] : m_options) {
            if (optionValue == value) {
                radio->setChecked(true);
                return;
            }
        }
        uncheckAll();
    }

    void uncheckAll()
    {
        m_group->setExclusive(false);
        for (const auto& option : m_options)
            option.first->setChecked(false);
        m_group->setExclusive(true);
    }

    const QButtonGroup* group() const { return m_group; }

private:
    QButtonGroup* m_group;
    std::vector<std::pair<QRadioButton*, Value>> m_options;
};

/// Insert and Serialize have one suffix option and a "skip extension" box beside it; the
/// two together stand for the places after and before the extension.
template <typename Place>
struct SuffixPlaces
{
    Place afterExtension;
    Place beforeExtension;
};

template <typename Place>
void checkPlace(RadioChoice<Place>& where, QCheckBox& skipExtension, SuffixPlaces<Place> suffix, Place place)
{
    const bool isSuffix = place == suffix.afterExtension || place == suffix.beforeExtension;
    where.check(isSuffix ? suffix.afterExtension : place);
    if (isSuffix)
        skipExtension.setChecked(place == suffix.beforeExtension);
}

template <typename Place>
Place checkedPlace(const RadioChoice<Place>& where, const QCheckBox& skipExtension,
                   SuffixPlaces<Place> suffix, Place none)
{
    const Place place = where.checked(none);
    return place == suffix.afterExtension && skipExtension.isChecked() ? suffix.beforeExtension : place;
}

/// Check boxes that each show one boolean field of a rule.
template <class Rule>
class CheckBoxFields
{
public:
    QCheckBox* add(QCheckBox* box, bool Rule::*field)
    {
        m_fields.emplace_back(box, field);
        return box;
    }

    void write(const Rule& rule) const
    {
        for (const auto& [box, field] : m_fields)
            box->setChecked(rule.*field);
    }

    void read(Rule& rule) const
    {
        for (const auto& [box, field] : m_fields)
            rule.*field = box->isChecked();
    }

private:
    std::vector<std::pair<QCheckBox*, bool Rule::*>> m_fields;
};
