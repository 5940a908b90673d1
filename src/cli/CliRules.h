#pragma once

#include "rules/TRule.h"

struct CliOptions;

/// The rule chain of a run: the preset's and the rules file's rules, then every --with
/// and --rule in command-line order. Raises UsageError for a rule that cannot be read.
TRules BuildRules(const CliOptions& options);
/// Fresh copies for one pass, which consumes the rules it gets.
TRules CopyRules(const TRules& rules);
