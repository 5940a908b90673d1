#pragma once

#include <QByteArray>
#include <QString>

class TRenFile;
class TRenFiles;

// File lists as text: one record per entry, the full path, a separator, a second field,
// CR LF; both fields UTF-8. A field that holds the separator, a double quote, CR or LF is
// written in double quotes with its quotes doubled, so every path reads back as written;
// any other field is written as it stands.

enum class TListFilter { Csv, Txt };
enum class TExportMode { NewNames, UndoPaths };

/// The name with ".csv" or ".txt" appended unless it already ends so (any case).
QString ListFileNameForFilter(const QString& fileName, TListFilter filter);
/// A tab for a ".txt" name (any case), a comma for everything else.
char ListSeparator(const QString& fileName);

/// Every entry, marked or not: with new names in list order, with undo paths as an undo
/// list (below). Raises when the file cannot be written.
void ExportFileList(const TRenFiles& files, const QString& fileName, TExportMode mode);
/// What an undo list records: the moves a rename pass is about to make (each marked
/// entry's target and its present path), or what the pass made (each entry's path
/// and undo path; empty for an entry that did not move).
enum class TUndoListStage { Planned, Made };
/// The records of an undo list, the last entry first: importing the list and renaming
/// then moves the last move back first, so chains of renames unwind and a moved
/// folder is back before what was moved out of it.
QByteArray UndoListText(const TRenFiles& files, char separator, TUndoListStage stage);
/// The first marked entry whose move would take the item at path away or put another
/// in its place: its path or its target is path or a folder that holds it, as the
/// mounts compare names; null when none would.
const TRenFile* EntryMovingOrTargeting(const TRenFiles& files, const QString& path);

/// Replaces the entries by one per record that has at least two fields: its path and
/// its new name. Records end at CR LF, LF or a lone CR outside quotes; a record whose
/// path or new name holds a NUL is left out. Raises when the file cannot be read; the
/// list is then unchanged.
void ImportFileList(TRenFiles& files, const QString& fileName);
