#pragma once

#include "core/EngineHost.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

/// The buttons a message box can offer, in the order they are shown.
enum class PromptButton { Yes, No, Ok, Cancel, Help, Abort, Retry, Ignore, All, NoToAll, YesToAll };

/// One message box, input prompt or file dialog as it is asked; GUI tests read these.
struct PromptRequest
{
    enum class Kind { Message, Input, OpenFiles, OpenFile, SaveFile, Folder };
    Kind kind = Kind::Message;
    TMessageKind messageKind = TMessageKind::Information;
    QString title;
    QString text; // the message or the input prompt, "\r" already turned into line breaks
    std::vector<PromptButton> buttons;
    PromptButton defaultButton = PromptButton::Ok;
    QString value;  // input: the prefilled text; file dialogs: the start folder or file name
    QString filter; // file dialogs: Qt's "Name (*.a *.b);;..." form
    // A choice: its buttons' own captions in order (buttons is empty), and a text the user
    // can unfold. Initialised here so that the positional forms above stay complete.
    QStringList captions = {};
    int defaultChoice = -1;
    int escapeChoice = -1;
    QString detailsCaption = {};
    QString detailsHideCaption = {};
    QString details = {};
    QString listing = {}; // lines of code under the text, in a fixed font, each kept whole
};

/// What a test answers instead of a person: the button pressed, and for input prompts and
/// file dialogs the text or paths chosen (an empty `paths` with Cancel for a cancelled dialog)
/// and the filter chosen (empty: the first).
struct PromptReply
{
    PromptButton button = PromptButton::Ok;
    QString text;
    QStringList paths;
    int choice = -1; // a choice: the index of the button pressed; otherwise its escape
    QString filter{};
};

inline PromptReply press(PromptButton button) { return PromptReply{button, {}, {}}; }

inline PromptReply choice(int index) { return PromptReply{PromptButton::Ok, {}, {}, index}; }

/// A text a message offers folded away, with the captions of the button that unfolds it
/// and folds it again.
struct PromptDetails
{
    QString caption;
    QString text;
    QString hideCaption = {};
};

/// The only place that shows message boxes, input prompts and file dialogs. While a
/// ScriptedPrompts object lives, it answers them instead of a person.
namespace Prompts {
/// The picture of each kind of message box.
QIcon messageIcon(TMessageKind kind);
/// The fixed title of each kind of message box.
QString titleOf(TMessageKind kind);
QString captionOf(PromptButton button);

PromptButton message(QWidget* parent, TMessageKind kind, const QString& text,
                     std::vector<PromptButton> buttons, PromptButton defaultButton);
void tell(QWidget* parent, TMessageKind kind, const QString& text);
/// A message whose buttons carry captions of their own, and details the user may unfold;
/// the index of the button pressed, escapeIndex when the box is closed without one. All
/// texts are shown as plain text, whatever they hold; `listing` holds lines of code shown
/// under the text in a fixed font, never wrapped.
int choose(QWidget* parent, TMessageKind kind, const QString& text, const QStringList& captions,
           int defaultIndex, int escapeIndex, const PromptDetails& details = {}, const QString& listing = {});
/// The engine's question sets mapped onto message boxes.
TAnswer ask(QWidget* parent, TMessageKind kind, const QString& text, TQuestionButtons buttons);

/// A one-line text prompt with OK and Cancel; nothing on Cancel.
std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                             const QString& value, int maxLength = 0);
/// File dialogs; empty on Cancel. Only existing files can be opened, and the save dialog
/// asks before replacing a file. `selectedFilter`, when given, receives the filter chosen.
QStringList openFiles(QWidget* parent, const QString& title, const QString& startFolder,
                      const QString& filter, QString* selectedFilter = nullptr);
QString openFile(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter,
                 QString* selectedFilter = nullptr);
QString saveFile(QWidget* parent, const QString& title, const QString& startPath, const QString& filter,
                 QString* selectedFilter = nullptr);
QString folder(QWidget* parent, const QString& title, const QString& startFolder);
} // namespace Prompts

/// Answers every prompt through a function while it lives (tests); records what was asked.
class ScriptedPrompts
{
public:
    using Answerer = std::function<PromptReply(const PromptRequest&)>;
    explicit ScriptedPrompts(Answerer answerer);
    ~ScriptedPrompts();
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    const std::vector<PromptRequest>& asked() const { return m_asked; }
    PromptReply answer(const PromptRequest& request);

private:
    Answerer m_answerer;
    std::vector<PromptRequest> m_asked;
    ScriptedPrompts* m_previous;
};
