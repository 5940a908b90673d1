#pragma once

#include "core/TFolderText.h"
#include "util/DateTime.h"
#include "util/FileLookups.h"
#include "util/FileMove.h"

#include <QString>
#include <QStringList>

#include <memory>

struct MountRules;
class PathKeys;

/// Result of the last validation, rename or undo of an entry.
enum TRenFileState : quint8 {
    rsNone,
    rsRenamed,
    rsRenameFailed,
    rsValid,
    rsInvalidName,
    rsTargetExists,
    rsPathTooLong,
    rsDuplicate,
};

/// States 4 to 7: the table shows one icon for all of them.
constexpr bool IsInvalidState(TRenFileState state) { return state >= rsInvalidName; }

/// Where the "/" of a new name come from. Only the user's own rules address folders;
/// a "/" that a meta tag value brought in is data, and no name may hold it.
enum class TNewNameSlashes : quint8 { AddressFolders, FromTagValue };

enum class TTargetPlace : quint8 { AsOnDisk, VacatedByThePass };

/// One file or folder the user gathered: its current path, the new name preview gave
/// it, the outcome of the last check or move and the path to go back to on undo.
class TRenFile final
{
public:
    /// The path is taken as given. One lookup tells whether it is a folder and reads
    /// its size, which stays cached for the life of the entry.
    explicit TRenFile(const QString& path, void* node = nullptr);
    /// For a path whose lookup was just made.
    TRenFile(const QString& path, const ItemStat& facts, void* node = nullptr);
    /// For a file a folder scan found: folder ends with "/" and is best one text shared
    /// by every entry of that folder.
    TRenFile(const QString& folder, QString&& name, const ItemStat& facts, void* node = nullptr);

    // Entries come from a pool of their size: a million of them, each without the
    // allocator's header, are 8 MB smaller.
    static void* operator new(size_t size);
    static void operator delete(void* entry) noexcept;

    QString GetFullPath() const { return m_folder.text() + m_name; }
    const QString& GetFolder() const { return m_folder.text(); }
    const QString& GetName() const { return m_name; }
    const QString& GetNewName() const { return m_newName; }
    void SetNewName(const QString& newName, TNewNameSlashes slashes = TNewNameSlashes::AddressFolders)
    {
        m_newName = newName;
        m_tagSlashes = slashes == TNewNameSlashes::FromTagValue;
    }
    /// A tag value brought a "/" into the new name, which therefore is never moved to.
    bool NewNameHasTagSlash() const { return m_tagSlashes; }
    const QString& GetUndoPath() const;
    /// Takes other's folder text when both are in the same folder: one text serves both.
    void ShareFolderWith(const TRenFile& other);
    bool GetIsFolder() const { return m_isFolder; }
    QString GetExtension() const;

    /// An absolute text (beginning with "/") as it is, anything else after the folder.
    QString MakeAbsolute(const QString& text) const;
    /// An item exists at the target and it is not this entry's own item; never for a
    /// path the rename refuses (relative, or with a NUL).
    bool TargetExists(const QString& newName) const;
    /// A move to the target with ExistingTarget::Replace would replace another item
    /// there: the overwrite question is asked only then.
    bool CanReplaceAt(const QString& newName) const;
    /// Sets State from the checks of a new name; true when it is valid. A target that
    /// an entry of the same pass vacates is free: the item there is not looked at.
    bool ValidateNewName(const QString& newName, TTargetPlace place = TTargetPlace::AsOnDisk);
    /// The same, learning the mounts' rules through keys, which a pass keeps for all its
    /// entries.
    bool ValidateNewName(const QString& newName, TTargetPlace place, PathKeys& keys);
    /// ValidateNewName of the entry's own new name, a plain name being looked up inside
    /// its folder opened as folderFd (a folder that did not open: -1), whose mount has
    /// these rules; a name with a folder part goes through keys.
    bool ValidateInFolder(int folderFd, const MountRules& rules, PathKeys& keys);

    /// Moves the item to the new name, creating missing folders (removed again when the
    /// move fails); never replaces an existing item unless told to replace a file. A new
    /// name that validation calls invalid is refused (State rsInvalidName). On failure
    /// error (when given) is the system's errno, EINVAL for a path or name that is never
    /// moved to.
    bool RenameTo(const QString& newName, ExistingTarget existing = ExistingTarget::Keep,
                  int* error = nullptr);
    bool HasUndo() const { return m_extras && !m_extras->undoPath.isEmpty(); }
    /// Moves the item back to its undo path, then removes the folders its move made
    /// where they are empty again; an entry with nothing to undo succeeds.
    bool UndoRename(int* error = nullptr);
    /// A rename could move the item to this absolute path at all (the checks of
    /// RenameTo before it touches the disk, an invalid name among them).
    bool MovableTo(const QString& target) const { return movableTo(target) && acceptsName(target); }
    /// A pass moved the item from before to now, making these folders on the way: as a
    /// RenameTo that succeeded.
    void RecordMove(const QString& before, const QString& now, QStringList madeFolders = {});
    /// Removes the folders the last move made where they are empty (an undo has taken
    /// the item out of them).
    void RemoveMadeFolders();
    /// A planned pass could not move the item, which is now at path (where a folder of
    /// the pass carried it): as a RenameTo that failed.
    void RecordFailure(const QString& path);

    /// Read when the entry was made: 0 for a folder or a path that does not exist.
    qint64 GetSize() const { return m_size; }
    /// Reads the times once; false when the item was not found.
    bool ReadTimes();
    /// kUnknownTime when the times could not be read.
    TDateTime GetCreated();
    TDateTime GetModified();

    int Position = 0;
    bool Marked = true;
    TRenFileState State = rsNone;

private:
    // Here, in the room the fields above leave before the next pointer: a million
    // entries are held at once, and this keeps each 8 bytes smaller.
    bool m_isFolder = false;
    bool m_tagSlashes = false; // the new name holds a tag's "/": it is invalid and never moved to

public:
    void* Node = nullptr; // the entry's row in the files table

private:
    struct Times
    {
        bool found = false;
        TDateTime created = kUnknownTime;
        TDateTime modified = kUnknownTime;
    };
    // What only some entries need, kept apart as a million entries carry none: the
    // path to go back to after a move, and the times once something asks for them.
    struct Extras
    {
        QString undoPath;
        QStringList madeFolders; // by the last move, outermost first: undo removes them again
        std::optional<Times> times;
    };

    Extras& extras();
    void setUndoPath(const QString& path);

    void takeFacts(const std::optional<ItemStat>& facts);
    void moveTo(const QString& path);
    bool movableTo(const QString& target) const;
    bool acceptsName(const QString& target) const;

    QString m_newName;
    TFolderText m_folder;
    QString m_name;
    qint64 m_size = 0;
    std::unique_ptr<Extras> m_extras;
};
