#include "rules/RuleListText.h"

#include "rules/RuleRegistry.h"
#include "util/IniText.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

bool SaveRulesToFile(const TRules& rules, const QString& fileName)
{
    try {
        IniText text;
        for (size_t n = 0; n < rules.size(); ++n) {
            const QString section = u"Rule"_s + QString::number(n);
            text.setValue(section, u"Name"_s, rules[n]->Name);
            text.setValue(section, u"Config"_s, rules[n]->GetConfig());
        }
        return text.save(fileName);
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// Reads every section; on an error the rules made so far are kept and returned.
template <typename ReadIni>
TRules loadRules(ReadIni readIni, QStringList* unknownTypes = nullptr)
{
    TRules rules;
    try {
        const IniText text = readIni();
        // Keys are read by section name, so a repeated name reads its first section.
        for (const QString& section : text.sectionNames()) {
            const QString type = text.value(section, u"Name"_s);
            const TRule* prototype = FindRuleType(RuleRegistry(), type);
            if (!prototype) {
                if (unknownTypes)
                    unknownTypes->append(type);
                continue;
            }
            std::unique_ptr<TRule> rule = CloneRule(*prototype);
            rule->SetConfig(text.value(section, u"Config"_s));
            rules.push_back(std::move(rule));
        }
    } catch (const std::exception&) {
        // Nothing is reported: the caller shows whatever loaded.
    }
    return rules;
}

} // namespace

TRules LoadRulesFromFile(const QString& fileName)
{
    return loadRules([&] { return IniText::load(fileName); });
}

TRules LoadRulesFromText(QByteArrayView text, QStringList* unknownTypes)
{
    return loadRules([&] { return IniText::parse(text); }, unknownTypes);
}
