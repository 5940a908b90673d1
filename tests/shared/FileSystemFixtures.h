#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// An exFAT file system in an image file, mounted through FUSE (exfat-fuse) for the
// life of the object: the file system camera cards and USB sticks carry, which folds
// letter case, refuses some characters and gives each spelling of a name its own inode
// number. Where FUSE, the tools or the mount are missing, IsMounted() is false and
// Reason() says why, for QSKIP.
class ExfatMount
{
public:
    ExfatMount();
    ~ExfatMount();
    ExfatMount(const ExfatMount&) = delete;
    ExfatMount& operator=(const ExfatMount&) = delete;

    bool IsMounted() const { return m_mounted; }
    QString Reason() const { return m_reason; }
    /// The mounted folder, without a final "/".
    QString Path() const { return m_mountPoint; }

    /// Makes the kernel drop the inodes it holds in memory, so FUSE file systems
    /// number items afresh (a moment later); false where this process may not.
    static bool DropCachedInodes();

private:
    bool fail(const QString& reason);

    QTemporaryDir m_base;
    QString m_mountPoint;
    QString m_loopDevice;
    QString m_reason;
    bool m_mounted = false;
};

/// Skips the test unless the mount is there.
#define REQUIRE_EXFAT(mount)                                                                                 \
    do {                                                                                                     \
        if (!(mount).IsMounted())                                                                            \
            QSKIP(qPrintable((mount).Reason()));                                                             \
    } while (false)

/// The file systems a rename test runs on: the system's own (ext4 here), memory
/// (tmpfs) and a card (exFAT through FUSE).
enum class TestFileSystem { Ext4, Tmpfs, Exfat };
Q_DECLARE_METATYPE(TestFileSystem)

/// Adds a column "fileSystem" with one row per file system, each row named after it
/// with the given prefix ("case-only rename on exfat").
void AddFileSystemRows(const char* what);

/// An empty folder of its own on the given file system, removed with its contents at
/// the end. Usable() is false, with Reason(), where that file system is not to be had.
class ScratchFolder
{
public:
    explicit ScratchFolder(TestFileSystem fileSystem);
    ~ScratchFolder();

    bool Usable() const { return !m_path.isEmpty(); }
    QString Reason() const { return m_reason; }
    /// Without a final "/".
    QString Path() const { return m_path; }

private:
    std::optional<QTemporaryDir> m_temporary;
    std::unique_ptr<ExfatMount> m_exfat;
    QString m_path;
    QString m_reason;
};

/// Skips the test unless the folder can be had.
#define REQUIRE_SCRATCH(folder)                                                                              \
    do {                                                                                                     \
        if (!(folder).Usable())                                                                              \
            QSKIP(qPrintable((folder).Reason()));                                                            \
    } while (false)
