#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The new names of many entries as one text to edit by hand: a line per entry,
// "<key><tab><name>". The key ties a line to its entry, so lines may be deleted,
// moved or swapped freely; a name the editor cannot hold as it is travels escaped:
// \t \n \r \\ \0 (as the command-line output writes them), \xHH for a byte of the
// name on disk that is not UTF-8, \uHHHH for a lone surrogate.

/// The text of names[i] under the key i + 1.
QString WriteNamesText(const std::vector<QString>& names);

struct NamesTextChange
{
    size_t index; ///< into the names the text was written from
    QString name;
};

/// The names an edited text gives, in the order of its lines. A key the text leaves out
/// keeps its entry as it is; empty lines are skipped. A line with a broken key or escape,
/// a key out of range or a key given twice throws MorvaneError naming the line, and then
/// nothing of the text is taken.
std::vector<NamesTextChange> ReadNamesText(QStringView text, size_t count);
