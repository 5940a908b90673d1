#pragma once

// Where the benchmarks find real sample files to copy.
#include <QDir>
#include <QFileInfo>
#include <QString>

/// The project's folder, found from this source file.
inline QString BenchProjectFolder()
{
    return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/..");
}

/// The few samples of every kind the tests carry: always at hand.
inline QString CopiedCorpus() { return BenchProjectFolder() + QStringLiteral("/tests/metatags/corpus"); }

/// The shared corpus beside the main checkout (or beside a worktree's); empty where it is not.
inline QString SharedCorpus()
{
    QString shared = BenchProjectFolder() + QStringLiteral("/../shared/corpus");
    if (!QDir(shared).exists())
        shared = BenchProjectFolder() + QStringLiteral("/../../shared/corpus"); // from a worktree
    return QDir(shared).exists() ? shared : QString();
}
