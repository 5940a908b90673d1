#include "rules/TRuleExtension.h"

#include "util/Paths.h"

using namespace Qt::Literals::StringLiterals;

TRuleExtension::TRuleExtension()
    : TRuleWithConfigKeys(u"Extension"_s, u"Use this rule to change extension of the filenames."_s)
{
}

QString TRuleExtension::GetStatement()
{
    if (Append)
        return u"Append new extension \""_s + Extension + u'"';
    if (Extension.isEmpty())
        return u"Remove extension"_s;
    return u"Change extension to \""_s + Extension + u'"';
}

std::span<const ConfigKey<TRuleExtension>> TRuleExtension::ConfigKeys()
{
    static constexpr ConfigKey<TRuleExtension> keys[] = {
        ConfigKeyOf<&TRuleExtension::Extension>(u"Extension"),
        ConfigKeyOf<&TRuleExtension::Append>(u"Append"),
    };
    return keys;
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
