#pragma once

#include <QString>

class TRenFiles;

// File lists as text: one line per entry, the full path, a separator, a second field,
// CR LF; both fields UTF-8 as they are, without quoting. A field holding the separator
// or a line break would come back as other paths, so no list is written with one.

enum class TListFilter { Csv, Txt };
enum class TExportMode { NewNames, UndoPaths };

/// The name with ".csv" or ".txt" appended unless it already ends so (any case).
QString ListFileNameForFilter(const QString& fileName, TListFilter filter);
/// A tab for a ".txt" name (any case), a comma for everything else.
char ListSeparator(const QString& fileName);

/// Every entry in list order, marked or not. Raises, writing nothing, when a field
/// would not read back as written, and when the file cannot be written.
void ExportFileList(const TRenFiles& files, const QString& fileName, TExportMode mode);
/// Raises unless every field that the undo list would hold after a rename pass
/// reads back as written: each entry's path and undo path, and the target of each
/// marked entry (its path and its undo path once it has moved).
void CheckUndoListFields(const TRenFiles& files, const QString& fileName);
/// Replaces the entries by one per line that has at least two fields: its path and
/// its new name. Raises when the file cannot be read; the list is then unchanged.
void ImportFileList(TRenFiles& files, const QString& fileName);
