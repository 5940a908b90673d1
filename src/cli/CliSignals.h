#pragma once

// SIGINT, SIGTERM and SIGHUP while morvane-cli runs. Until anything on disk may
// change, such a signal ends the run at once with status 128 + the signal. Once a
// pass may move entries, the first signal is only recorded and presses the pass's
// stop token (the pass stops after the entry it is on); further ones are ignored,
// until the undo list is safe.

class StopToken;

namespace cli_signals {

/// From the start: a signal ends the run at once.
void EndAtOnce();
/// For a run that renames, from its start: a closed pipe only fails the write.
void IgnoreClosedPipes();
/// Before anything on disk changes: signals are recorded and press stop, which must
/// live until Restore.
void RecordOnly(StopToken& stop);
/// The default dispositions of the stop signals again (the undo list is written).
void Restore();
/// The first signal recorded since RecordOnly, or 0.
int Received();
/// Whether a progress line stands on the terminal, for the handler to end it first.
void SetProgressLineShown(bool shown);

} // namespace cli_signals
