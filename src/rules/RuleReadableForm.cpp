#include "rules/RuleReadableForm.h"

#include "rules/ConfigStrings.h"
#include "rules/RuleRegistry.h"
#include "util/MorvaneError.h"

#include <QStringList>

#include <map>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

struct BooleanWord
{
    QStringView word;
    bool value;
};

constexpr BooleanWord kBooleanWords[] = {{u"yes", true}, {u"no", false},  {u"true", true}, {u"false", false},
                                         {u"on", true},  {u"off", false}, {u"1", true},    {u"0", false}};

QString keyName(const ConfigField& field) { return field.name.toString(); }

QString validValues(const ConfigField& field)
{
    switch (field.kind) {
    case ConfigFieldKind::Text: return u"any text"_s;
    case ConfigFieldKind::Integer: return u"a whole number"_s;
    case ConfigFieldKind::Boolean: {
        QStringList words;
        for (const BooleanWord& word : kBooleanWords)
            words.append(word.word.toString());
        return words.join(u", "_s);
    }
    case ConfigFieldKind::Enumeration: {
        QStringList names;
        for (const ConfigEnumName& value : field.values)
            names.append(u"%1 (%2)"_s.arg(value.name).arg(value.value));
        return names.join(u", "_s);
    }
    }
    return {};
}

/// The value as the Config string stores it: the text, the number, or 1 and 0.
QString storedValue(const TRule& rule, const ConfigField& field, const QString& typed)
{
    const auto invalid = [&] {
        return MorvaneError(u"\"%1\" is not a value of %2 (%3); valid: %4"_s.arg(
            typed, keyName(field), rule.Name, validValues(field)));
    };
    switch (field.kind) {
    case ConfigFieldKind::Text: return typed;
    case ConfigFieldKind::Integer: {
        bool ok = false;
        const int number = typed.toInt(&ok, 10);
        if (!ok)
            throw invalid();
        return QString::number(number);
    }
    case ConfigFieldKind::Boolean:
        for (const BooleanWord& word : kBooleanWords) {
            if (typed.compare(word.word, Qt::CaseInsensitive) == 0)
                return word.value ? u"1"_s : u"0"_s;
        }
        throw invalid();
    case ConfigFieldKind::Enumeration: {
        bool isNumber = false;
        const int number = typed.toInt(&isNumber, 10);
        for (const ConfigEnumName& value : field.values) {
            if (isNumber ? value.value == number : typed.compare(value.name, Qt::CaseInsensitive) == 0)
                return QString::number(value.value);
        }
        throw invalid();
    }
    }
    return typed;
}

/// The value as the readable form shows it, read the way SetConfig reads it.
QString shownValue(const ConfigField& field, const QString& config)
{
    const QString key = keyName(field);
    switch (field.kind) {
    case ConfigFieldKind::Text: return ReadConfigString(config, key);
    case ConfigFieldKind::Integer: return QString::number(ReadConfigInt(config, key));
    case ConfigFieldKind::Boolean: return ReadConfigBool(config, key) ? u"yes"_s : u"no"_s;
    case ConfigFieldKind::Enumeration: {
        const int number = ReadConfigInt(config, key);
        for (const ConfigEnumName& value : field.values) {
            if (value.value == number)
                return value.name.toString();
        }
        return QString::number(number);
    }
    }
    return {};
}

QString escaped(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': text += u"\\\\"_s; break;
        case u',': text += u"\\,"_s; break;
        case u'\t': text += u"\\t"_s; break;
        case u'\n': text += u"\\n"_s; break;
        case u'\r': text += u"\\r"_s; break;
        default: text += c;
        }
    }
    return text;
}

/// The settings split at the commas that are not escaped, each escape still in place.
QStringList splitSettings(QStringView settings)
{
    QStringList items;
    QString item;
    for (qsizetype i = 0; i < settings.size(); ++i) {
        if (settings[i] == u',') {
            items.append(std::exchange(item, {}));
            continue;
        }
        item += settings[i];
        if (settings[i] == u'\\' && i + 1 < settings.size())
            item += settings[++i];
    }
    items.append(item);
    return items;
}

QString unescaped(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar next = value[i] == u'\\' && i + 1 < value.size() ? value[i + 1] : QChar();
        switch (next.unicode()) {
        case u'\\': text += u'\\'; break;
        case u',': text += u','; break;
        case u't': text += u'\t'; break;
        case u'n': text += u'\n'; break;
        case u'r': text += u'\r'; break;
        default: text += value[i]; continue; // a backslash before anything else is itself
        }
        ++i;
    }
    return text;
}

const ConfigField& fieldNamed(const TRule& rule, const QString& key)
{
    for (const ConfigField& field : rule.ConfigFields()) {
        if (key.compare(field.name, Qt::CaseInsensitive) == 0)
            return field;
    }
    QStringList keys;
    for (const ConfigField& field : rule.ConfigFields())
        keys.append(keyName(field));
    throw MorvaneError(u"%1 has no key \"%2\"; its keys: %3"_s.arg(rule.Name, key, keys.join(u", "_s)));
}

} // namespace

std::unique_ptr<TRule> NewRuleOfType(QStringView type)
{
    if (const TRule* prototype = FindRuleType(RuleRegistry(), type))
        return prototype->Create();
    QStringList types;
    for (const auto& rule : RuleRegistry())
        types.append(rule->Name);
    throw MorvaneError(u"unknown rule type \"%1\"; the types: %2"_s.arg(type, types.join(u", "_s)));
}

std::unique_ptr<TRule> RuleFromReadableForm(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    std::unique_ptr<TRule> rule =
        NewRuleOfType((colon < 0 ? QStringView(text) : QStringView(text).first(colon)).trimmed());
    const QString defaults = rule->GetConfig();
    std::map<QStringView, QString> given; // field name -> stored value
    if (colon >= 0 && colon + 1 < text.size()) {
        for (const QString& item : splitSettings(QStringView(text).sliced(colon + 1))) {
            const qsizetype equals = item.indexOf(u'=');
            // Keys never hold spaces, so "Text=a, Where=prefix" reads too; values keep theirs.
            const ConfigField& field = fieldNamed(*rule, (equals < 0 ? item : item.first(equals)).trimmed());
            if (equals < 0)
                throw MorvaneError(u"%1 of %2 needs a value (%1=VALUE; valid: %3)"_s.arg(
                    keyName(field), rule->Name, validValues(field)));
            if (given.contains(field.name))
                throw MorvaneError(u"%1 of %2 is given twice"_s.arg(keyName(field), rule->Name));
            given[field.name] = storedValue(*rule, field, unescaped(item.sliced(equals + 1)));
        }
    }
    QString config;
    for (const ConfigField& field : rule->ConfigFields()) {
        const auto typed = given.find(field.name);
        WriteConfigString(config, keyName(field),
                          typed != given.end() ? typed->second : ReadConfigString(defaults, keyName(field)));
    }
    if (!rule->SetConfig(config))
        throw MorvaneError(u"%1 does not take these settings"_s.arg(rule->Name));
    return rule;
}

QString ReadableForm(const TRule& rule)
{
    const QString config = rule.GetConfig();
    const QString defaults = rule.Create()->GetConfig();
    QStringList settings;
    for (const ConfigField& field : rule.ConfigFields()) {
        const QString value = shownValue(field, config);
        if (value != shownValue(field, defaults))
            settings.append(keyName(field) + u'=' + escaped(value));
    }
    return settings.isEmpty() ? rule.Name : rule.Name + u':' + settings.join(u',');
}
