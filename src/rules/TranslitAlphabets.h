#pragma once

#include "util/NamedTextFiles.h"

/// The transliteration alphabets kept as "<name>.txt" files, UTF-8 without byte-order
/// mark; loaded alphabets end their lines with CR LF whatever the file used, and bytes that
/// are not UTF-8 load as an empty alphabet.
class TranslitAlphabets : public NamedTextFiles
{
public:
    // The texts of the save dialog (the messages are the shared ones).
    static QString SaveTitle();
    static QString SavePrompt();

    /// `folders`: where new alphabets go first, then further folders to list and load from.
    explicit TranslitAlphabets(QStringList folders);
    /// The program's own alphabet folders: the user's, then the shipped ones.
    static TranslitAlphabets forThisProgram();
};
