#pragma once

#include "core/ValidationPass.h"

class EngineHost;
class TRenFiles;

enum class TValidationReport { Quiet, ShowSuccess };

/// Lists above this many entries ask before they are validated.
inline constexpr int kValidationConfirmThreshold = 5000;

/// Validates every entry and reports the invalid ones in one warning; with
/// ShowSuccess it also says when all is well. False when the user declined, which
/// clears every state. A pass the host stops reports nothing.
bool ValidateNewNames(TRenFiles& files, TValidationReport report, EngineHost& host,
                      TPlanning planning = TPlanning::On);
