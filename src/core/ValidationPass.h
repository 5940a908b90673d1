#pragma once

#include <QtGlobal>

class EngineHost;

/// Whether a pass is planned as a whole (chains ordered, cycles broken) or moves
/// entry by entry in list order.
enum class TPlanning { Off, On };
class TRenFiles;

struct TValidationOutcome
{
    bool allValid = true;    // no entry ended invalid
    bool stopped = false;    // the host said stop
    qsizetype validated = 0; // entries checked (on several threads not only the first ones)
};

/// Validates every marked entry as TRenFile::ValidateNewName does, clears the state of
/// the others, and makes every entry whose target an earlier valid entry holds a
/// duplicate; a long list is checked on several threads (threads as for preview). With
/// a host, its Progress comes between entries on the calling thread; a stop ends the
/// pass at once, before duplicates are looked for, and entries not reached keep their
/// state. Entries added meanwhile wait for the next pass.
/// With planning, the checks are those of the pass's final state (SettleStatesByPlan).
TValidationOutcome ValidateEntries(TRenFiles& files, EngineHost* host, int threads = 0,
                                   TPlanning planning = TPlanning::On);
