#pragma once

#include "util/MorvaneError.h"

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

/// A line of an edited text that cannot be read back.
class NamesTextError : public MorvaneError
{
public:
    NamesTextError(qsizetype line, const QString& message) : MorvaneError(message), m_line(line) {}
    qsizetype line() const { return m_line; }

private:
    qsizetype m_line;
};

/// The names an edited text gives, in the order of its lines. A key the text leaves out
/// keeps its entry as it is; empty lines are skipped. A line with a broken key or escape,
/// a key out of range or a key given twice throws NamesTextError naming the line, and then
/// nothing of the text is taken.
std::vector<NamesTextChange> ReadNamesText(QStringView text, size_t count);

class TRenFile;

/// The marked entries of a list, in its order, as the lines of a names text: each shows its
/// new name, or its name while it has none.
class MarkedNames
{
public:
    /// An unmarked entry gets no line.
    void Add(TRenFile& entry);
    bool IsEmpty() const { return m_entries.empty(); }
    size_t Count() const { return m_entries.size(); }
    QString Text() const { return WriteNamesText(m_names); }

    /// Gives the entry of each line that differs from what it showed the line's name, as typed;
    /// a line left as it was leaves its entry as it was. True when any entry changed.
    bool Apply(const std::vector<NamesTextChange>& changes) const;

private:
    std::vector<TRenFile*> m_entries;
    std::vector<QString> m_names;
};
