#include "cli/CliEdit.h"

#include "cli/CliText.h"

#include "core/NamesText.h"
#include "core/TRenFiles.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString EditorCommand()
{
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const QString command = qEnvironmentVariable(variable).trimmed();
        if (!command.isEmpty())
            return command;
    }
    return u"vi"_s;
}

/// Runs the editor as a shell runs it, so that a command with options ("emacsclient -t")
/// works; the file goes as an argument of its own and is never read as shell text.
bool RunEditor(const QString& fileName)
{
    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    // The editor reads the terminal even when the paths came through standard input.
    if (isatty(STDIN_FILENO) || !QFile(u"/dev/tty"_s).open(QIODevice::ReadOnly))
        editor.setInputChannelMode(QProcess::ForwardedInputChannel);
    else
        editor.setStandardInputFile(u"/dev/tty"_s);
    const QString command = EditorCommand();
    editor.start(u"/bin/sh"_s, {u"-c"_s, command + u" \"$@\""_s, command, fileName});
    return editor.waitForFinished(-1) && editor.exitStatus() == QProcess::NormalExit
           && editor.exitCode() == 0;
}

} // namespace

EditOutcome EditNewNamesInEditor(TRenFiles& files)
{
    MarkedNames marked;
    for (const auto& entry : files)
        marked.Add(*entry);
    const QByteArray written = marked.Text().toUtf8();

    QTemporaryFile file(QDir::tempPath() + u"/morvane-names-XXXXXX.txt"_s);
    if (!file.open() || file.write(written) != written.size() || !file.flush())
        throw MorvaneError(CliText::tr("cannot write the names for the editor: %1").arg(file.errorString()));
    file.close();
    if (!RunEditor(file.fileName()))
        return EditOutcome::EditorFailed;
    // By its name: many editors save by writing a new file in place of the old one.
    QFile saved(file.fileName());
    if (!saved.open(QIODevice::ReadOnly))
        throw MorvaneError(
            CliText::tr("cannot read the names back from the editor: %1").arg(saved.errorString()));
    const QByteArray edited = saved.readAll();
    if (edited == written)
        return EditOutcome::Unchanged;
    // Bytes that are not UTF-8 come back as they were typed, as a name on disk would.
    const std::vector<NamesTextChange> changes = ReadNamesText(DecodeFileName(edited), marked.Count());
    return marked.Apply(changes) ? EditOutcome::Changed : EditOutcome::Unchanged;
}
