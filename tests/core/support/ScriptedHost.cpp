#include "ScriptedHost.h"

#include "core/TRenFile.h"

#include "util/FileLookups.h"
#include "util/FileOperations.h"

void ScriptedHost::Tell(TMessageKind kind, const QString& text)
{
    messageKinds.append(kind);
    messages.append(text);
}

TAnswer ScriptedHost::Ask(TMessageKind /*kind*/, const QString& text, TQuestionButtons /*buttons*/)
{
    questions.append(text);
    if (onAsked)
        onAsked();
    return answers.isEmpty() ? TAnswer::No : answers.takeFirst();
}

void ScriptedHost::EntryPreviewed(TRenFile& entry)
{
    previewed.append(entry.GetNewName());
    if (onPreviewed)
        onPreviewed();
}

void ScriptedHost::Report(const TPassProgress& report)
{
    progress.append(report);
    if (onProgress)
        onProgress();
    if (stopAt >= 0 && report.done >= stopAt)
        Stop().Request();
}

QString MakeFile(const QString& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir + u'/' + name;
    FileWriteContent(path, content);
    return path;
}

QByteArray ContentOf(const QString& path) { return ItemExists(path) ? FileReadContent(path) : QByteArray(); }
