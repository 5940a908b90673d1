#include "core/Validation.h"

#include <QCoreApplication>

#include "core/EngineHost.h"
#include "core/TRenFiles.h"
#include "core/ValidationPass.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

using StateCounts = std::array<int, rsDuplicate + 1>;

int InvalidCount(const StateCounts& counts)
{
    return counts[rsInvalidName] + counts[rsTargetExists] + counts[rsPathTooLong] + counts[rsDuplicate];
}

/// Names with an invalid name part have no line of their own: they are only in the sum.
QString InvalidNamesWarning(const StateCounts& counts, int invalid)
{
    QString text = QCoreApplication::translate(
        "Validation", "Внимание, найдено %n неверное(ных) имя(ени,ен)!", nullptr, int(invalid));
    if (counts[rsDuplicate] > 0)
        text +=
            QCoreApplication::translate("Validation", "\r%1 дублируются в списке.").arg(counts[rsDuplicate]);
    if (counts[rsTargetExists] > 0)
        text += QCoreApplication::translate("Validation", "\r%1 уже существуют.").arg(counts[rsTargetExists]);
    if (counts[rsPathTooLong] > 0)
        text += QCoreApplication::translate("Validation", "\r%1 превышают лимит длины пути.")
                    .arg(counts[rsPathTooLong]);
    return text;
}

} // namespace

bool ValidateNewNames(TRenFiles& files, TValidationReport report, EngineHost& host, TPlanning planning)
{
    if (files.Count() > kValidationConfirmThreshold) {
        const QString question =
            QCoreApplication::translate("Validation",
                                        "В списке %n файл(а,ов),\rвы действительно хотите подтвердить "
                                        "их?\r\rЭто может занять несколько минут...",
                                        nullptr, int(files.Count()));
        if (host.Ask(TMessageKind::Confirmation, question, TQuestionButtons::YesNo) != TAnswer::Yes) {
            for (const auto& entry : files)
                entry->State = rsNone;
            return false;
        }
    }
    // A stopped pass leaves states half made: nothing to report on.
    if (ValidateEntries(files, &host, 0, planning).stopped)
        return true;
    StateCounts counts{};
    for (const auto& entry : files)
        ++counts[entry->State];
    if (const int invalid = InvalidCount(counts); invalid > 0)
        host.Tell(TMessageKind::Warning, InvalidNamesWarning(counts, invalid));
    else if (report == TValidationReport::ShowSuccess)
        host.Tell(TMessageKind::Information,
                  QCoreApplication::translate("Validation", "Успешно подтверждены!"));
    return true;
}
