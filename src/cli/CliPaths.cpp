#include "cli/CliPaths.h"

#include "cli/CliOptions.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"
#include "cli/CliUsageError.h"
#include "core/Adding.h"
#include "core/ListReaders.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"
#include "util/StreamReading.h"
#include "util/SystemError.h"

#include <cerrno>
#include <climits>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr auto kStandardInput = u"-";

/// What a relative path is taken from; a usage error, naming the path, when it is unreadable.
QString CurrentFolder(const QString& relativePath)
{
    const QString current = WideGetCurrentDir();
    if (current.isEmpty())
        throw UsageError(
            CliText::tr("the current folder cannot be read (%1), so \"%2\" names no place: give it as an "
                        "absolute path")
                .arg(SystemErrorText(errno), relativePath));
    return current;
}

class PathGatherer
{
public:
    explicit PathGatherer(bool nullSeparated) : m_nullSeparated(nullSeparated) {}

    void addPath(const QString& path)
    {
        if (path == kStandardInput)
            readStandardInput();
        else
            m_paths.append(absolute(path));
    }

    /// A list that gives nothing because of its name or its absence is a mistake, not
    /// an empty list. A pipe (process substitution, /dev/stdin) is read as plain paths.
    void addList(const QString& list)
    {
        if (list == kStandardInput) {
            readStandardInput();
            return;
        }
        const QString path = absolute(list);
        const std::optional<ItemStat> item = StatItem(path);
        if (!item)
            throw UsageError(CliText::tr("the list \"%1\" does not exist").arg(list));
        if (!ReachesRegularFile(path)) {
            appendStreamPaths(RaisingUsageError([&] { return StreamReadContent(path); }),
                              CliText::tr("the list \"%1\"").arg(list));
            return;
        }
        if (!IsPathListName(path))
            throw UsageError(CliText::tr("the list \"%1\" is none of .m3u, .pls or .txt").arg(list));
        TSkippedLines skipped;
        m_paths.append(RaisingUsageError([&] { return ReadPathList(path, &skipped); }));
        for (const TSkippedLine& line : skipped)
            TellOnStandardError(
                CliText::tr("warning: line %1 of the list \"%2\" is %3 bytes or longer, too long for a path, "
                            "and is left out: %4")
                    .arg(line.number)
                    .arg(list)
                    .arg(PATH_MAX)
                    .arg(line.start));
    }

    TStringsArray take() { return std::move(m_paths); }

private:
    void readStandardInput()
    {
        // A second "-" would read nothing and silently lose what the user meant by it.
        if (m_standardInputRead)
            throw UsageError(CliText::tr("standard input (\"-\") is given more than once"));
        m_standardInputRead = true;
        const QString source = CliText::tr("standard input");
        appendStreamPaths(RaisingUsageError([&] { return ReadStreamToEnd(STDIN_FILENO, source); }), source);
    }

    /// One path a line (a line feed ends it; every other byte is the name's), or one
    /// path each up to a NUL; empty pieces name nothing.
    void appendStreamPaths(QByteArrayView content, const QString& source)
    {
        const char separator = m_nullSeparated ? '\0' : '\n';
        if (!m_nullSeparated && content.contains('\0'))
            throw UsageError(
                CliText::tr("%1 holds a NUL byte: give -0 (--null) for NUL-separated paths").arg(source));
        qsizetype start = 0;
        while (start < content.size()) {
            qsizetype end = content.indexOf(separator, start);
            if (end < 0)
                end = content.size();
            if (end > start)
                m_paths.append(absolute(DecodeFileName(content.sliced(start, end - start))));
            start = end + 1;
        }
    }

    /// The current folder is looked up once, however many relative paths come.
    QString absolute(const QString& path)
    {
        if (IsAbsolutePath(path))
            return path;
        if (!m_currentFolder)
            m_currentFolder = WideIncludeTrailingPathDelimiter(CurrentFolder(path));
        return *m_currentFolder + path;
    }

    bool m_nullSeparated;
    bool m_standardInputRead = false;
    std::optional<QString> m_currentFolder;
    TStringsArray m_paths;
};

/// Each path that names nothing is told; then the run ends before anything moves.
void RefuseMissing(const TStringsArray& paths)
{
    QStringList missing;
    for (const QString& path : paths)
        if (!ItemExists(path))
            missing.append(CliText::tr("\"%1\" does not exist").arg(path));
    if (!missing.isEmpty())
        throw UsageError(missing.join(u'\n'));
}

} // namespace

TStringsArray GatherPaths(const CliOptions& options)
{
    PathGatherer gatherer(options.nullSeparated);
    for (const QString& path : options.paths)
        gatherer.addPath(path);
    for (const QString& list : options.lists)
        gatherer.addList(list);
    TStringsArray paths = gatherer.take();
    RefuseMissing(paths);
    return paths;
}
