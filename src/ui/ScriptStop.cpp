#include "ui/ScriptStop.h"

#include "ui/WindowHost.h"

void letScriptsStop(const TRules& rules, WindowHost& host, bool& stopped)
{
    for (const auto& rule : rules)
        rule->watchStop(&host.Stop(), [&host, &stopped] {
            if (!host.keepGoing())
                stopped = true;
        });
}
