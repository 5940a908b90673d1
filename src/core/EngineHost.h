#pragma once

#include <QString>

class TRenFile;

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
    /// Preview has just computed this entry (called only when real-time update is on).
    virtual void EntryPreviewed(TRenFile& /*entry*/) {}
};
