#pragma once

#include <QString>

/// Where an entry stands among the marked entries of a pass, as far as a counter needs
/// to know: a rule that depends on the list only through this can start at any entry.
struct TListPlace
{
    qsizetype marked = 0;            // marked entries before it
    qsizetype sinceFolderChange = 0; // of those, the ones since the folder last changed
    QString lastFolder;              // the folder of the last of them, once one had a folder

    /// Takes the folder of the entry at this place: once there is a last folder,
    /// another one is a change.
    void EnterFolder(const QString& folder)
    {
        if (lastFolder.isEmpty()) {
            lastFolder = folder;
        } else if (folder != lastFolder) {
            lastFolder = folder;
            sinceFolderChange = 0;
        }
    }

    /// Moves on past the entry at this place.
    void Pass()
    {
        ++marked;
        ++sinceFolderChange;
    }
};
