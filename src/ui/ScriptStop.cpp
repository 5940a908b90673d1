#include "ui/ScriptStop.h"

#include "rules/TRulePascalScript.h"
#include "ui/WindowHost.h"

void LetScriptsStop(const TRules& rules, WindowHost& host, bool& stopped)
{
    for (const auto& rule : rules) {
        if (auto* script = dynamic_cast<TRulePascalScript*>(rule.get())) {
            script->SetStopToken(&host.Stop());
            script->SetPoll([&host, &stopped] {
                if (!host.KeepGoing())
                    stopped = true;
            });
        }
    }
}
