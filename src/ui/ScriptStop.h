#pragma once

#include "rules/TRule.h"

class WindowHost;

/// A script's own loop never comes back to the pass that runs it, so every script rule of
/// `rules` looks at the window's "Отмена" itself; `stopped` turns true when one was stopped.
/// `stopped` must outlive the rules.
void LetScriptsStop(const TRules& rules, WindowHost& host, bool& stopped);
