#pragma once

#include "rules/TRule.h"

class WindowHost;

/// A script's own loop never comes back to the pass that runs it, so every rule of
/// `rules` polls the host's stop token itself and lets the window look at its "Отмена" now
/// and then; `stopped` turns true when a script saw the stop.
/// `stopped` must outlive the rules.
void letScriptsStop(const TRules& rules, WindowHost& host, bool& stopped);
