#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class EngineHost;
class TRenFiles;

// Finished passes kept in the state folder, so that a pass can be undone after the
// program ended. Each record holds every move with what the moved item looked like, so
// that an item changed since is left alone rather than guessed at.

struct THistoryMove
{
    QString from;
    QString to;
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch; 0 when unknown
};

struct THistoryPass
{
    QString file;
    QDateTime when; // UTC
    std::vector<THistoryMove> moves;

    /// The folders the items went to, in order of first appearance.
    QStringList Folders() const;
};

struct THistoryLimits
{
    int passes = 50;
    qint64 bytes = 16 << 20;
};

/// Keeps the pass's moves (every marked entry that was renamed, from its undo path to
/// its path) as the newest record, then drops the oldest beyond the limits.
void RecordPassHistory(const QString& stateFolder, const TRenFiles& files, const THistoryLimits& limits);
/// A session's undo took the newest pass back: its record goes, so that no later undo
/// offers it again. Kept when any of its items is still as the pass left it.
void DropUndoneHistory(const QString& stateFolder);
/// The records, newest first.
std::vector<THistoryPass> ReadPassHistory(const QString& stateFolder);

struct THistoryUndoOutcome
{
    int passes = 0;
    int undone = 0;
    int failed = 0;
    QStringList changed; // items that are no longer as the pass left them: not moved
};

/// Undoes the newest `count` passes, newest first, each as a planned pass of its own
/// (journaled), and drops their records.
THistoryUndoOutcome UndoPassHistory(const QString& stateFolder, int count, EngineHost& host);
QString HistoryUndoText(const THistoryUndoOutcome& outcome);
/// "when, how many, where" of a record, for questions and lists.
QString HistoryPassSummary(const THistoryPass& pass);
