#include "rules/TRuleInsert.h"

#include "util/Paths.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Side { After, Before };

// Matching ignores case by upper-casing both sides; the upper-cased name keeps the
// name's length, so its positions are the name's. Occurrences do not overlap and
// the inserted text is never searched.
QString insertAtOccurrences(const QString& name, const QString& anchor, const QString& text, Side side)
{
    const QString upperAnchor = WideUpperCase(anchor);
    if (upperAnchor.isEmpty())
        return name;
    const QString upperName = WideUpperCase(name);
    QString result;
    qsizetype copied = 0;
    for (qsizetype at = upperName.indexOf(upperAnchor); at >= 0;
         at = upperName.indexOf(upperAnchor, at + upperAnchor.size())) {
        const qsizetype insertAt = side == Side::After ? at + upperAnchor.size() : at;
        result += QStringView(name).mid(copied, insertAt - copied);
        result += text;
        copied = insertAt;
    }
    result += QStringView(name).mid(copied);
    return result;
}

constexpr ConfigEnumName kPlaceNames[] = {
    {0, u"None"},       {1, u"Prefix"},    {2, u"SuffixAfterExtension"}, {3, u"SuffixBeforeExtension"},
    {4, u"AtPosition"}, {5, u"AfterText"}, {6, u"BeforeText"},
};

} // namespace

TRuleInsert::TRuleInsert()
    : TRuleWithConfigKeys(u"Insert"_s, u"Use this rule to insert text into the filenames."_s)
{
}

QString TRuleInsert::GetStatement()
{
    QString statement = u"Insert \""_s + Text + u'"';
    switch (Where) {
    case Place::Prefix: statement += u" as Prefix"; break;
    case Place::SuffixAfterExtension: statement += u" as Suffix (after extension)"; break;
    case Place::SuffixBeforeExtension: statement += u" as Suffix (before extension)"; break;
    case Place::AtPosition: statement += u" at Position " + QString::number(Position); break;
    case Place::AfterText: statement += u" after \"" + InsertAfterText + u'"'; break;
    case Place::BeforeText: statement += u" before \"" + InsertBeforeText + u'"'; break;
    case Place::None: break;
    }
    return statement;
}

std::span<const ConfigKey<TRuleInsert>> TRuleInsert::ConfigKeys()
{
    static constexpr ConfigKey<TRuleInsert> keys[] = {
        ConfigKeyOf<&TRuleInsert::Text>(u"Text"),
        ConfigKeyOf<&TRuleInsert::Where>(u"Where", kPlaceNames),
        ConfigKeyOf<&TRuleInsert::Position>(u"Position"),
        ConfigKeyOf<&TRuleInsert::InsertAfterText>(u"InsertAfterText"),
        ConfigKeyOf<&TRuleInsert::InsertBeforeText>(u"InsertBeforeText"),
    };
    return keys;
}

void TRuleInsert::Apply(QString& name, const QString&)
{
    if (Text.isEmpty())
        return;
    switch (Where) {
    case Place::Prefix: name.prepend(Text); break;
    case Place::SuffixAfterExtension: name.append(Text); break;
    case Place::SuffixBeforeExtension: name.insert(ExtensionStartOrEnd(name), Text); break;
    case Place::AtPosition:
        if (Position >= 1)
            name.insert(std::min<qsizetype>(Position - 1, name.size()), Text);
        break;
    case Place::AfterText: name = insertAtOccurrences(name, InsertAfterText, Text, Side::After); break;
    case Place::BeforeText: name = insertAtOccurrences(name, InsertBeforeText, Text, Side::Before); break;
    case Place::None: break;
    }
}
