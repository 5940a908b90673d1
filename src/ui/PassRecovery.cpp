#include "ui/PassRecovery.h"

#include "core/PassJournal.h"
#include "ui/Prompts.h"

#include <QCoreApplication>

void offerPassRecovery(QWidget* parent, const QString& stateFolder)
{
    if (PendingJournals(stateFolder).isEmpty())
        return;
    const QString question = QCoreApplication::translate(
        "PassRecovery",
        "Прошлое переименование было прервано, и часть файлов ещё не на своих местах.\r\r"
        "Да: завершить его.\rНет: вернуть прежние имена.\rОтмена: решить при следующем запуске.");
    const TAnswer answer =
        Prompts::ask(parent, TMessageKind::Confirmation, question, TQuestionButtons::YesNoCancel);
    if (answer != TAnswer::Yes && answer != TAnswer::No)
        return;
    const TRecovery how = answer == TAnswer::Yes ? TRecovery::Finish : TRecovery::RollBack;
    const TRecoveryOutcome outcome = RecoverPendingPasses(stateFolder, how);
    const bool clean = outcome.failed == 0 && outcome.leftAside.isEmpty();
    Prompts::tell(parent, clean ? TMessageKind::Information : TMessageKind::Warning,
                  RecoveryResultText(outcome, how));
}
