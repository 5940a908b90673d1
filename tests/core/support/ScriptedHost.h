#pragma once

#include "core/EngineHost.h"

#include <QList>
#include <QStringList>

#include <functional>

/// Answers questions from a queue (No once it runs dry) and records every message
/// and question, so a test can check what the user would have seen.
class ScriptedHost final : public EngineHost
{
public:
    void Tell(TMessageKind kind, const QString& text) override;
    TAnswer Ask(TMessageKind kind, const QString& text, TQuestionButtons buttons) override;
    void EntryPreviewed(TRenFile& entry) override;

    QList<TAnswer> answers;
    QStringList messages;  // every text told
    QStringList questions; // every text asked
    QList<TMessageKind> messageKinds;
    QStringList previewed;             // the new name of every entry reported as previewed
    std::function<void()> onPreviewed; // what the user does while the window runs its events
    std::function<void()> onAsked;     // what arrives while a question is open
    std::function<void()> onProgress;  // what happens on disk between entries
    QList<TPassProgress> progress;     // every progress report
    qsizetype stopAt = -1;             // presses stop once this many entries are done

protected:
    void Report(const TPassProgress& progress) override;
};

/// A file in dir with the given content; the path is returned.
QString MakeFile(const QString& dir, const QString& name, const QByteArray& content = "x");
/// The content of a file, or a null array when it does not exist.
QByteArray ContentOf(const QString& path);
