#pragma once

#include "util/StopToken.h"

#include <QString>

class TRenFile;

/// The passes that report their progress.
enum class TPassKind { Adding, Preview, Validation, Rename, Undo };

/// Where a long pass stands. `current` is the entry being worked on (null while adding
/// walks folders, or between entries); `total` is -1 while adding cannot know it yet.
struct TPassProgress
{
    TPassKind pass = TPassKind::Preview;
    qsizetype done = 0;
    qsizetype total = 0;
    const TRenFile* current = nullptr;
};

/// The four kinds of message box, each with its fixed title in the window.
enum class TMessageKind { Information, Warning, Error, Confirmation };

/// The buttons a question offers.
enum class TQuestionButtons { YesNo, YesNoCancel, YesNoNoToAllYesToAll };

enum class TAnswer { Yes, No, Cancel, NoToAll, YesToAll };

/// What the engine needs from whoever runs it: the main window answers with message
/// boxes, the command-line front end and the tests without any.
class EngineHost
{
public:
    virtual ~EngineHost() = default;

    virtual void Tell(TMessageKind kind, const QString& text) = 0;
    virtual TAnswer Ask(TMessageKind kind, const QString& text, TQuestionButtons buttons) = 0;
    /// A move of a rename or undo pass failed: error is the system's errno (EINVAL for
    /// a path the pass never moves). The window counts failures; a terminal says why.
    virtual void MoveFailed(const TRenFile& /*entry*/, const QString& /*target*/, int /*error*/) {}
    /// Preview has just computed this entry (called only when real-time update is on).
    virtual void EntryPreviewed(TRenFile& /*entry*/) {}
    /// Called by a pass between its entries, cheaply and often: reports where it stands
    /// and polls the stop token. False asks the pass to stop: rename and undo stop after
    /// the entry just finished (every move made stays recorded), preview and validation
    /// stop at once (entries not reached keep what they had), adding stops before the
    /// next path.
    bool Progress(const TPassProgress& progress)
    {
        Report(progress);
        return !m_stop.Requested();
    }

    /// The one way to stop the engine's work: the window's "Отмена" and the terminal's
    /// signals press it; passes (through Progress) and scripts poll it.
    StopToken& Stop() { return m_stop; }
    const StopToken& Stop() const { return m_stop; }

protected:
    /// Where a pass stands; the host throttles what it shows.
    virtual void Report(const TPassProgress& /*progress*/) {}

private:
    StopToken m_stop;
};
