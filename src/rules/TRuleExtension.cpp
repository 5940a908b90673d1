#include "rules/TRuleExtension.h"

#include "rules/ConfigStrings.h"
#include "util/Paths.h"

using namespace Qt::Literals::StringLiterals;

TRuleExtension::TRuleExtension()
    : TRule(u"Extension"_s, u"Use this rule to change extension of the filenames."_s)
{
}

std::unique_ptr<TRule> TRuleExtension::Create() const
{
    return std::make_unique<TRuleExtension>();
}

QString TRuleExtension::GetStatement()
{
    if (Append)
        return u"Append new extension \""_s + Extension + u'"';
    if (Extension.isEmpty())
        return u"Remove extension"_s;
    return u"Change extension to \""_s + Extension + u'"';
}

QString TRuleExtension::GetConfig() const
{
    QString config;
    WriteConfigString(config, u"Extension"_s, Extension);
    WriteConfigBool(config, u"Append"_s, Append);
    return config;
}

bool TRuleExtension::SetConfig(const QString& config)
{
    Extension = ReadConfigString(config, u"Extension"_s);
    Append = ReadConfigBool(config, u"Append"_s);
    return true;
}

void TRuleExtension::Apply(QString& name, const QString&)
{
    if (Append) {
        if (!Extension.isEmpty())
            name += u'.' + Extension;
        return;
    }
    QString base = SplitBaseAndExt(name).base;
    name = Extension.isEmpty() ? base : base + u'.' + Extension;
}
