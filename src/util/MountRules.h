#pragma once

#include <QHash>
#include <QString>

// What the file system that holds a folder does with names: whether it folds letter
// case, which names it refuses, how long a name may be, and whether its inode numbers
// name items. Learned per mount and remembered for it; case folding is also a folder's
// own attribute on file systems that have one (ext4, f2fs, tmpfs "casefold").
//
// How a mount is recognised: its statfs magic (vfat, exFAT, NTFS, SMB/CIFS, FUSE,
// ext4, f2fs, tmpfs), then its line in the mount table (options such as "nocase",
// "windows_names", "serverino"; a FUSE subtype such as "fuse.exfat"), then the casefold
// attribute of the folder. Where nothing can be learned (a FUSE or SMB mount whose
// type or server does not say), a name of the folder is looked up in another letter
// case: found, the mount folds case. What is still unknown is taken on the safe side:
// case folded (two names that might be one item are never taken for two), inode
// numbers not trusted on FUSE, FAT-family and SMB mounts without "serverino", and a
// case-folding FUSE mount refusing what FAT and Windows refuse.

enum class CaseFolding : quint8 {
    None,       // names compare exactly
    UpperCase,  // per UTF-16 code unit, as the upcase tables of FAT, exFAT, NTFS and SMB do
    UnicodeFold // canonical decomposition, then case folding (ext4/f2fs/tmpfs casefold)
};

struct MountRules
{
    CaseFolding folding = CaseFolding::None;
    bool stableInodes = true; // an inode number names one item for as long as it exists
    // Control characters, and a final dot or blank, are refused (or silently dropped,
    // which makes another name) as on FAT, exFAT and Windows shares.
    bool refusesWindowsNames = false;
    int maxNameBytes = 255; // a name part's limit in bytes on disk

    bool FoldsCase() const { return folding != CaseFolding::None; }
    /// The key under which this mount compares a name part: equal keys, one name.
    QString NameKey(const QString& name) const;
    /// The name part is one this mount takes as it stands (beyond the characters no
    /// name may hold anywhere, which the caller checks), whatever its length.
    bool Accepts(QStringView name) const { return !refusesWindowsNames || !RefusedSomewhere(name); }
    /// Some mount's rules refuse the name part; where not, no mount needs asking.
    static bool RefusedSomewhere(QStringView name);
    /// The name part is within this mount's length limit.
    bool Fits(QStringView name) const;
};

/// The rules of the mount that holds folder, or of its nearest existing parent for a
/// folder not made yet (a new folder takes its parent's casefold attribute). Safe to
/// call from several threads.
MountRules MountRulesOf(const QString& folder);

/// Keys of whole paths as their mounts compare them: normalised lexically, and each
/// name part folded as the folder that holds it folds names. Remembers every folder it
/// has looked at, so one object serves one pass; not shared between threads.
class PathKeys
{
public:
    /// The key of an absolute path (a final "/" does not count); a relative path is
    /// its own key.
    QString Key(const QString& path);
    /// The rules of the folder, remembered with its key.
    const MountRules& RulesOfFolder(const QString& folder);

private:
    struct Folder
    {
        QString key;
        MountRules rules;
        // The key of every path in it is the path itself: names compared exactly here
        // and in every folder above.
        bool exact = false;
    };
    const Folder& folderOf(const QString& normalisedFolder);
    /// folderOf for the folder part of a normal path; neighbours in a list share one,
    /// which is then found without hashing its text.
    const Folder& folderPartOf(const QString& normalPath, qsizetype slash);

    QHash<QString, Folder> m_folders;
    QString m_lastFolder;
    Folder m_last;
};

/// The two paths lead to one item: their keys are equal (one place, as the mount
/// compares names), or both exist with the same device and inode on a mount whose
/// inode numbers name items (two spellings or two links of it).
bool IsSameItemPath(const QString& a, const QString& b);
/// The two paths name one place as their mounts compare names, whatever is there.
bool IsSamePlace(const QString& a, const QString& b);
