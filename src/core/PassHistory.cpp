#include "core/PassHistory.h"

#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QByteArrayView kHeader = "morvane-history 1";
constexpr QLatin1StringView kSuffix(".history");

QString HistoryFolder(const QString& stateFolder) { return stateFolder + u"History/"_s; }

/// A path as its bytes on disk, with the characters that separate fields escaped.
QByteArray EscapedPath(const QString& path)
{
    QByteArray out;
    for (const char c : EncodeFileName(path)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

QString UnescapedPath(QByteArrayView text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
            continue;
        }
        const char next = text[++i];
        bytes += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return DecodeFileName(bytes);
}

/// What the item at path looks like: its size and modification time.
std::optional<std::pair<qint64, qint64>> Looks(const QString& path)
{
    const std::optional<ItemStat> item = StatItem(path, StatTimes::Convert);
    if (!item)
        return std::nullopt;
    return std::pair(item->size, qint64(std::llround(item->modified * 86400000.0)));
}

/// The item the move left at its target looks as it did after the pass.
bool LooksAsMoved(const THistoryMove& move)
{
    const auto looks = Looks(move.to);
    return looks && looks->first == move.size && looks->second == move.modified;
}

std::optional<THistoryPass> ReadRecord(const QString& file)
{
    const QByteArray text = FileReadContent(file);
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || lines[0] != kHeader)
        return std::nullopt;
    THistoryPass pass;
    pass.file = file;
    pass.when = QDateTime::fromString(QString::fromLatin1(lines[1]), Qt::ISODateWithMs);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() != 4)
            continue;
        pass.moves.push_back({UnescapedPath(fields[0]), UnescapedPath(fields[1]), fields[2].toLongLong(),
                              fields[3].toLongLong()});
    }
    return pass;
}

QStringList RecordFiles(const QString& stateFolder)
{
    QStringList files;
    const QString folder = HistoryFolder(stateFolder);
    for (const QString& name : FileNamesInFolder(folder)) {
        if (name.endsWith(kSuffix))
            files << folder + name;
    }
    files.sort(); // names begin with the time
    return files;
}

void Prune(const QString& stateFolder, const THistoryLimits& limits)
{
    QStringList files = RecordFiles(stateFolder);
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += FileSizeOrZero(file);
    // The newest record stays whatever its size: it is the one Ctrl+Z reaches.
    while (files.size() > 1 && (files.size() > limits.passes || bytes > limits.bytes)) {
        bytes -= FileSizeOrZero(files.first());
        WideDeleteFile(files.takeFirst());
    }
    if (limits.passes <= 0 && !files.isEmpty())
        WideDeleteFile(files.first());
}

} // namespace

QStringList THistoryPass::Folders() const
{
    QStringList folders;
    for (const THistoryMove& move : moves) {
        const QString folder = WideExtractFileDir(move.to);
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

void RecordPassHistory(const QString& stateFolder, const TRenFiles& files, const THistoryLimits& limits)
{
    if (stateFolder.isEmpty() || limits.passes <= 0)
        return;
    QByteArray text = kHeader.toByteArray() + '\n'
                      + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    int moves = 0;
    for (const auto& entry : files) {
        if (!entry->Marked || entry->State != rsRenamed || !entry->HasUndo())
            continue;
        const QString path = entry->GetFullPath();
        const auto looks = Looks(path);
        text += EscapedPath(entry->GetUndoPath()) + '\t' + EscapedPath(path) + '\t'
                + QByteArray::number(looks ? looks->first : 0) + '\t'
                + QByteArray::number(looks ? looks->second : 0) + '\n';
        ++moves;
    }
    if (moves == 0)
        return;
    const QString name = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss-zzz"_s) + u'-'
                         + QString::number(QRandomGenerator::system()->generate(), 36) + kSuffix;
    const QString folder = HistoryFolder(stateFolder);
    WideForceDirectories(WideExcludeTrailingPathDelimiter(folder));
    try {
        FileCreateContent(folder + name, text);
    } catch (const MorvaneError&) {
        return; // a history that cannot be kept takes nothing from the pass
    }
    Prune(stateFolder, limits);
}

std::vector<THistoryPass> ReadPassHistory(const QString& stateFolder)
{
    std::vector<THistoryPass> passes;
    const QStringList files = RecordFiles(stateFolder);
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        if (std::optional<THistoryPass> pass = ReadRecord(*it))
            passes.push_back(std::move(*pass));
    }
    return passes;
}

void DropUndoneHistory(const QString& stateFolder)
{
    const QStringList files = RecordFiles(stateFolder);
    if (files.isEmpty())
        return;
    const std::optional<THistoryPass> newest = ReadRecord(files.last());
    if (!newest)
        return;
    const bool undone = std::ranges::none_of(newest->moves, LooksAsMoved);
    if (undone)
        WideDeleteFile(newest->file);
}

THistoryUndoOutcome UndoPassHistory(const QString& stateFolder, int count, EngineHost& host)
{
    THistoryUndoOutcome outcome;
    const std::vector<THistoryPass> passes = ReadPassHistory(stateFolder);
    for (int p = 0; p < count && p < int(passes.size()); ++p) {
        const THistoryPass& pass = passes[size_t(p)];
        TRenFiles files;
        for (const THistoryMove& move : pass.moves) {
            if (!LooksAsMoved(move)) {
                outcome.changed << move.to;
                continue;
            }
            files.AddFile(move.to)->SetNewName(move.from);
        }
        if (files.Count() > 0) {
            RenameSettings settings;
            settings.stateFolder = stateFolder;
            const TRenameOutcome undone = RenameFiles(files, settings, host);
            outcome.undone += undone.renamed;
            outcome.failed += undone.failed;
        }
        ++outcome.passes;
        WideDeleteFile(pass.file);
    }
    return outcome;
}

QString HistoryUndoText(const THistoryUndoOutcome& outcome)
{
    QString text =
        QCoreApplication::translate("PassHistory", "Отменено переименований: %1, файл(ов) возвращено: %2.")
            .arg(outcome.passes)
            .arg(outcome.undone);
    if (outcome.failed > 0)
        text += QCoreApplication::translate("PassHistory", "\r%n файл(ов) вернуть не удалось!", nullptr,
                                            int(outcome.failed));
    if (!outcome.changed.isEmpty()) {
        constexpr qsizetype kShown = 10;
        text += QCoreApplication::translate(
            "PassHistory", "\r%n файл(ов) изменились после переименования и оставлены как есть:", nullptr,
            int(outcome.changed.size()));
        for (const QString& path : outcome.changed.first(std::min(kShown, outcome.changed.size())))
            text += u'\r' + path;
        if (outcome.changed.size() > kShown)
            text += u"\r…"_s;
    }
    return text;
}

QString HistoryPassSummary(const THistoryPass& pass)
{
    const QStringList folders = pass.Folders();
    QString where = folders.value(0);
    if (folders.size() > 1)
        where += u" (+%1)"_s.arg(folders.size() - 1);
    return QCoreApplication::translate("PassHistory", "%1, %n файл(ов), %2", nullptr, int(pass.moves.size()))
        .arg(pass.when.toLocalTime().toString(u"dd.MM.yyyy HH:mm:ss"_s), where);
}
