#pragma once

/// The nested wait cursor: the hourglass shows from the first begin to the matching last end.
void BeginWaitCursor();
void EndWaitCursor();
