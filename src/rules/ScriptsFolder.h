#pragma once

#include "util/NamedTextFiles.h"

/// The scripts kept as "<name>.pas" files, 8-bit text taken as it stands.
class ScriptsFolder : public NamedTextFiles
{
public:
    // The texts of the save dialog (the messages are the shared ones).
    static QString SaveTitle();
    static QString SavePrompt();

    /// `folders`: where new scripts go first, then further folders to list and load from.
    explicit ScriptsFolder(QStringList folders);
    /// The program's own script folders: the user's, then the shipped ones.
    static ScriptsFolder forThisProgram();
};
