#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reads and writes and folder operations on wide paths.

enum class ReadFailure {
    GiveEmpty, // an error while reading gives empty content
    Raise,     // raises "Cannot read file "path". reason": nothing half-read is used
};

/// The whole file. Raises "Cannot open file "path". reason" when it cannot be
/// opened.
QByteArray FileReadContent(const QString& fileName, ReadFailure onReadFailure = ReadFailure::GiveEmpty);
/// Flushes the folder that holds path (its bytes on disk), so that a name made or removed
/// there outlasts a power loss; a folder that cannot be opened is left as it is.
void SyncFolderOf(const QByteArray& path);
/// Creates or truncates the file and writes content as it is. Raises "Cannot
/// create file "path". reason" when it cannot be created or written.
void FileWriteContent(const QString& fileName, const QByteArray& content);
/// Writes a complete new version beside the file and moves it over the old one,
/// so a failure leaves the old content; a link is written through to its target.
/// False, with errno telling why, on failure.
bool FileReplaceContent(const QString& fileName, const QByteArray& content);
/// Writes a complete new file beside fileName, flushed, and gives it that name only
/// when nothing has it, so a reader never sees half of it and nothing is replaced.
/// Raises "Cannot create file "path". reason" (an item of that name: "File exists").
void FileCreateContent(const QString& fileName, const QByteArray& content);

/// Line lineNum (from 1); lines end at LF or CR LF, other CRs are dropped.
/// Empty below 1 or past the end. Raises as FileReadContent.
QByteArray FileReadLine(const QString& fileName, qint64 lineNum);
/// 0 for an empty file; a final line break opens no new line.
qint64 FileCountLines(const QString& fileName);

/// The names of the regular files in a folder, links to one and hidden ones included, in
/// name order; none when the folder cannot be read.
QStringList FileNamesInFolder(const QString& folder);

/// Deletes a file (not a folder); false on any failure.
bool WideDeleteFile(const QString& fileName);
/// WideDeleteFile when the item exists; false otherwise.
bool ForceDeleteFile(const QString& path);
bool WideCreateDir(const QString& dir);
/// Creates dir and every missing parent; true when it exists afterwards. The folders
/// it made are appended to made, outermost first.
bool WideForceDirectories(const QString& dir, QStringList* made = nullptr);
/// Removes each of the folders that is empty, the last first (so the ones
/// WideForceDirectories made go in the opposite order).
void RemoveEmptyFolders(const QStringList& folders);
