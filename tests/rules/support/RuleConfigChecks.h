#pragma once

#include "rules/TRule.h"

// Checks every rule type's tests share: a Config string survives the trip through a new
// rule, and junk Config strings never crash a rule.

/// Copies `rule` into a fresh rule of its type through its Config string and verifies
/// that Config string and statement come back the same. Use with QVERIFY.
bool ConfigRoundTripHolds(TRule& rule);

/// Feeds `rule` Config strings of random bytes and random items of its own keys, then
/// runs a statement and a short pass on each; it passes when nothing crashes or hangs.
void FeedRandomConfigs(TRule& rule, const QStringList& keys);
