#include "rules/TRuleUserInput.h"

#include "rules/ConfigStrings.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kItemsInStatement = 5;

// Items travel joined by bare carriage returns.
const QString kItemSeparator = u"\r"_s;

} // namespace

TRuleUserInput::TRuleUserInput()
    : TRuleOf(u"UserInput"_s, u"Use this rule to assign names of files to the lines of text."_s)
{
}

QString TRuleUserInput::GetStatement()
{
    if (Items.isEmpty())
        return u"(new names are not defined)"_s;
    QString statement = u"Set names of "_s % QString::number(Items.size()) % u" file(s) to: "_s;
    const qsizetype shown = std::min(kItemsInStatement, Items.size());
    for (qsizetype i = 0; i < shown; ++i) {
        if (i > 0)
            statement += u", "_s;
        statement += u'"' % Items.at(i) % u'"';
    }
    if (Items.size() > kItemsInStatement)
        statement += u", ..."_s;
    if (LeaveOriginalExtension)
        statement += u" (leave original extension)"_s;
    return statement;
}

// Not a ConfigKeys table: "Input" is the item list joined, a field of no single kind.
QString TRuleUserInput::GetConfig() const
{
    QString config;
    WriteConfigString(config, u"Input"_s, Items.join(kItemSeparator));
    WriteConfigBool(config, u"LeaveOriginalExtension"_s, LeaveOriginalExtension);
    return config;
}

bool TRuleUserInput::SetConfig(const QString& config)
{
    // The split always gives at least one piece, so an empty list comes back as one empty name.
    // Lists written elsewhere end their lines with LF or CR LF: each is one line break too.
    Items = SplitLines(ReadConfigString(config, u"Input"_s));
    LeaveOriginalExtension = ReadConfigBool(config, u"LeaveOriginalExtension"_s);
    return true;
}

std::span<const ConfigField> TRuleUserInput::ConfigFields() const
{
    static constexpr ConfigField fields[] = {
        {u"Input", ConfigFieldKind::Text, {}}, // the names joined by CR
        {u"LeaveOriginalExtension", ConfigFieldKind::Boolean, {}},
    };
    return fields;
}

bool TRuleUserInput::Prepare()
{
    m_currentIndex = 0;
    return true;
}

void TRuleUserInput::Apply(QString& name, const QString& /*path*/)
{
    if (m_currentIndex >= Items.size())
        return;
    const QString& item = Items.at(m_currentIndex++);
    name = LeaveOriginalExtension ? item % WideExtractFileExt(name) : item;
}
