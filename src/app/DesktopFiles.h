#pragma once

#include <QByteArray>
#include <QString>

// Writing the small files through which desktops learn about the program.

/// A value of a key file (desktop entries, Nemo's actions) with the escapes its readers
/// undo: backslash, line break, tab, carriage return, a leading blank.
QString KeyFileEscaped(const QString& value);
/// Text in a command with field codes (%f, %F, ...): every "%" doubled so it stays itself.
QString FieldCodesEscaped(const QString& text);
/// One argument of a desktop entry's Exec line: quoted, with the entry's own escapes, and
/// with "%" doubled so that it is no field code.
QString DesktopExecQuoted(const QString& argument);
/// One argument of a command line that a file manager splits by the shell's rules.
QString ShellQuoted(const QString& argument);

enum class FileMode { Regular, Executable };

/// Writes the whole file anew, its folders made as needed; raises "Failed to create key
/// <path>" when it cannot.
void WriteOwnFile(const QString& path, const QByteArray& content, FileMode mode = FileMode::Regular);

/// Sets the default application of a MIME type in a mimeapps.list, or removes that line for
/// an empty desktopId, leaving every other line of the file as it was. Raises as WriteOwnFile.
void SetDefaultApplication(const QString& mimeAppsList, const QString& mimeType, const QString& desktopId);

/// Whether Thunar's action list holds the action of that unique id.
bool HasThunarAction(const QString& actionsFile, const QString& uniqueId);
/// Replaces the action of that unique id by actionXml (one <action> element), or removes it
/// for an empty actionXml; everything else in the file stays as it was. A missing file starts
/// from the system's list, as Thunar itself does. Raises as WriteOwnFile, also for a file
/// that is not well-formed, rather than lose the user's actions.
void PutThunarAction(const QString& actionsFile, const QString& uniqueId, const QString& actionXml);
