#include "ui/dialogs/PromptsHost.h"

#include "ui/Prompts.h"

void PromptsHost::Tell(TMessageKind kind, const QString& text) { Prompts::tell(m_parent, kind, text); }

TAnswer PromptsHost::Ask(TMessageKind kind, const QString& text, TQuestionButtons buttons)
{
    const TAnswer answer = Prompts::ask(m_parent, kind, text, buttons);
    m_declined = answer != TAnswer::Yes && answer != TAnswer::YesToAll;
    return answer;
}
