#pragma once

class TRenFiles;

enum class EditOutcome {
    Changed,      ///< the editor closed normally with other names; the entries hold them now
    Unchanged,    ///< the text came back as it was written
    EditorFailed, ///< the editor could not start or ended with a failure
};

/// Opens the user's editor ($VISUAL, else $EDITOR, else vi) on the new names of the marked
/// entries (their names where there are none yet) and takes back what the text gives by
/// key. A text that cannot be read back throws MorvaneError naming its line, and then no
/// entry has changed.
EditOutcome EditNewNamesInEditor(TRenFiles& files);
