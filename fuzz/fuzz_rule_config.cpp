// Random bytes as the Config string of every rule type and as rule-list text.
#include "rules/RuleListText.h"
#include "rules/RuleRegistry.h"
#include "util/MorvaneError.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the target: one rule type, or (past the last) the
    // rule-list reader; its high bit reads the rest as UTF-16, lone surrogates and all.
    const TRules& registry = RuleRegistry();
    const size_t pick = (data[0] & 0x7F) % (registry.size() + 1);
    const QByteArrayView rest(data + 1, qsizetype(size - 1));
    if (pick == registry.size()) {
        LoadRulesFromText(rest);
        return 0;
    }
    const QString config =
        (data[0] & 0x80) ? QString::fromUtf16(reinterpret_cast<const char16_t*>(rest.data()), rest.size() / 2)
                         : QString::fromLatin1(rest);

    const std::unique_ptr<TRule> rule = registry[pick]->Create();
    rule->SetConfig(config);
    rule->GetStatement();
    const QString stored = rule->GetConfig();
    // A rule may refuse its settings by raising (a script that does not compile);
    // any other exception ends the run as a finding. A script rule runs the
    // user's program, so random programs are compiled, never run.
    try {
        rule->Prepare();
        if (rule->Name != u"PascalScript") {
            QString name = u"Track 01 - Ёлка (live) [HD].Mp3"_s;
            rule->Apply(name, u"/music/Track 01 - Ёлка (live) [HD].Mp3"_s);
            QString empty;
            rule->Apply(empty, QString());
        }
    } catch (const MorvaneError&) {
    }
    const std::unique_ptr<TRule> again = rule->Create();
    again->SetConfig(stored);
    if (again->GetConfig() != stored)
        __builtin_trap(); // a stored Config must read back as itself
    return 0;
}
