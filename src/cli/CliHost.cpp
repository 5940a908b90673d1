#include "cli/CliHost.h"

#include "cli/CliOutput.h"
#include "cli/CliStreams.h"
#include "core/TRenFile.h"
#include "util/FileNameCodec.h"
#include "util/SystemError.h"

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

CliHost::CliHost(Overwrite overwrite, Summaries summaries)
    : m_overwrite(overwrite), m_summaries(summaries), m_progress(summaries == Summaries::Tell)
{
}

void CliHost::Tell(TMessageKind kind, const QString& text)
{
    // The engine's errors stop a pass; its warnings sum one up (the invalid names a
    // validation found, how many renames failed); its notes are for the window.
    if (kind == TMessageKind::Error)
        TellError(text);
    else if (kind == TMessageKind::Warning)
        TellSummary(text);
}

TAnswer CliHost::Ask(TMessageKind, const QString&, TQuestionButtons buttons)
{
    if (buttons == TQuestionButtons::YesNoNoToAllYesToAll)
        return m_overwrite == Overwrite::Allow ? TAnswer::YesToAll : TAnswer::NoToAll;
    return TAnswer::Yes;
}

void CliHost::MoveFailed(const TRenFile& entry, const QString& target, int error)
{
    m_progress.Clear();
    // The system would only say "Invalid argument", or is never asked.
    QString reason = SystemErrorText(error);
    if (entry.NewNameHasTagSlash() && error == EINVAL)
        reason = u"a meta tag value held \"/\", which never names a folder"_s;
    else if (entry.State == rsInvalidName)
        reason = u"the new name is invalid: it holds a character, a final dot or blank or a folder mark that "
                 u"this file system or others refuse"_s;
    WriteTo(stderr, "morvane-cli: cannot rename \"" + EscapeField(EncodeFileName(entry.GetFullPath()))
                        + "\" to \"" + EscapeField(EncodeFileName(target)) + "\": " + reason.toUtf8() + '\n');
}

void CliHost::TellError(const QString& text)
{
    m_progress.Clear();
    TellOnStandardError(text);
}

void CliHost::TellSummary(const QString& text)
{
    if (m_summaries == Summaries::Tell)
        TellError(text);
}
