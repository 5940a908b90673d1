#include "cli/CliHost.h"

#include "cli/CliOutput.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"
#include "core/TRenFile.h"
#include "util/FileNameCodec.h"
#include "util/SystemError.h"

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

/// The text with %1 to %9 replaced by bytes in one scan, so that paths go out as the
/// bytes they have on disk and a "%2" inside one stays as it is.
QByteArray FilledWithBytes(const QString& text, const QByteArrayList& values)
{
    const QByteArray pattern = text.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const qsizetype n = i + 1 < pattern.size() ? pattern[i + 1] - '1' : -1;
        if (pattern[i] == '%' && n >= 0 && n < values.size()) {
            out += values[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace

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
        reason = CliText::tr("a meta tag value held \"/\", which never names a folder");
    else if (entry.State == rsInvalidName)
        reason =
            CliText::tr("the new name is invalid: it holds a character, a final dot or blank or a folder "
                        "mark that this file system or others refuse");
    WriteTo(stderr, "morvane-cli: "
                        + FilledWithBytes(CliText::tr("cannot rename \"%1\" to \"%2\": %3"),
                                          {EscapeField(EncodeFileName(entry.GetFullPath())),
                                           EscapeField(EncodeFileName(target)), reason.toUtf8()})
                        + '\n');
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
