#pragma once

#include <QString>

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

/// Every entry in list order, marked or not. Raises when the file cannot be written.
void ExportFileList(const TRenFiles& files, const QString& fileName, TExportMode mode);
/// Replaces the entries by one per record that has at least two fields: its path and
/// its new name. Records end at CR LF, LF or a lone CR outside quotes; a record whose
/// path or new name holds a NUL is left out. Raises when the file cannot be read; the
/// list is then unchanged.
void ImportFileList(TRenFiles& files, const QString& fileName);
