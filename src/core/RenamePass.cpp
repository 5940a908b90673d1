#include "core/RenamePass.h"

#include "core/EngineHost.h"
#include "core/PassHistory.h"
#include "core/PassJournal.h"
#include "core/PassPlan.h"
#include "core/TRenFiles.h"
#include "util/FileLookups.h"
#include "util/MountRules.h"
#include "util/Paths.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

using namespace Qt::Literals::StringLiterals;

bool EveryMarkedNewNameEmpty(const TRenFiles& files)
{
    bool anyMarked = false;
    for (const auto& entry : files) {
        if (!entry->Marked)
            continue;
        if (!entry->GetNewName().isEmpty())
            return false;
        anyMarked = true;
    }
    return anyMarked;
}

namespace {

/// Remembers "to all" answers across the pass.
class OverwriteQuestion
{
public:
    explicit OverwriteQuestion(EngineHost& host) : m_host(host) {}

    ExistingTarget Ask(const TRenFile& entry, const QString& target)
    {
        if (m_remembered != TAnswer::YesToAll && m_remembered != TAnswer::NoToAll) {
            const QString text =
                QCoreApplication::translate("RenamePass",
                                            "Исходное имя: %1\rНовое имя: %2\r\rНовое имя уже используется "
                                            "другим файлом, удалить этот файл безвозвратно?")
                    .arg(entry.GetName(), WideExtractFileName(target));
            m_remembered = m_host.Ask(TMessageKind::Warning, text, TQuestionButtons::YesNoNoToAllYesToAll);
        }
        const bool replace = m_remembered == TAnswer::Yes || m_remembered == TAnswer::YesToAll;
        return replace ? ExistingTarget::Replace : ExistingTarget::Keep;
    }

private:
    EngineHost& m_host;
    TAnswer m_remembered = TAnswer::No;
};

/// The items a replacing move of this pass must never destroy: what an earlier entry
/// moved into place or failed to move away, and what a later marked entry still has
/// to move away. Items are told apart by device and inode, so no spelling of a path
/// hides one, and by their place as the mount compares names, since some mounts give
/// each spelling of a name its own inode number and renumber items they read in again.
class ItemsOfThePass
{
public:
    explicit ItemsOfThePass(const TRenFiles& files)
    {
        for (const auto& entry : files) {
            if (!entry->Marked)
                continue;
            if (const auto key = KeyOf(entry->GetFullPath()))
                ++m_waiting[*key];
            ++m_waitingPlaces[m_keys.Key(entry->GetFullPath())];
        }
    }

    /// The entry's turn has come: its item no longer waits.
    void Starting(const TRenFile& entry) { Starting(entry.GetFullPath()); }
    void Starting(const QString& path)
    {
        if (const auto key = KeyOf(path))
            Release(m_waiting, *key);
        Release(m_waitingPlaces, m_keys.Key(path));
    }

    /// The entry's turn is over: its item, moved or not, stays where it now is.
    void Finished(const TRenFile& entry) { Finished(entry.GetFullPath()); }
    void Finished(const QString& path)
    {
        if (const auto key = KeyOf(path))
            m_finished.insert(*key);
        m_finishedPlaces.insert(m_keys.Key(path));
    }

    /// Neither the item at target nor a folder that holds it is one of the pass: a
    /// folder moved into place brings its contents along.
    bool MayReplace(const QString& target)
    {
        const auto key = KeyOf(target);
        if (key && isOfThePass(*key))
            return false;
        const std::vector<ItemStat> folders = StatFoldersHolding(target);
        if (std::ranges::any_of(folders, [this](const ItemStat& f) {
                return isOfThePass(Key{f.device, f.inode});
            }))
            return false;
        // The key of a folder is the beginning of the keys of everything in it.
        const QString place = m_keys.Key(target);
        for (qsizetype slash = place.indexOf(kPathDelimiter, 1); slash > 0;
             slash = place.indexOf(kPathDelimiter, slash + 1))
            if (isPlaceOfThePass(place.first(slash)))
                return false;
        return !isPlaceOfThePass(place);
    }

private:
    using Key = std::pair<quint64, quint64>;

    static std::optional<Key> KeyOf(const QString& path)
    {
        const std::optional<ItemStat> item = StatItem(path);
        return item ? std::optional<Key>(Key{item->device, item->inode}) : std::nullopt;
    }

    template <typename K>
    static void Release(QHash<K, int>& waiting, const K& key)
    {
        const auto found = waiting.find(key);
        if (found != waiting.end() && --found.value() == 0)
            waiting.erase(found);
    }

    bool isOfThePass(const Key& key) const { return m_finished.contains(key) || m_waiting.contains(key); }
    bool isPlaceOfThePass(const QString& place) const
    {
        return m_finishedPlaces.contains(place) || m_waitingPlaces.contains(place);
    }

    PathKeys m_keys;
    QHash<Key, int> m_waiting;
    QSet<Key> m_finished;
    QHash<QString, int> m_waitingPlaces;
    QSet<QString> m_finishedPlaces;
};

/// Why nothing moved: how many entries are invalid, and the first of them.
QString InvalidEntriesText(const TRenFiles& files)
{
    constexpr int kNamesShown = 10;
    QString names;
    int invalid = 0;
    for (const auto& entry : files) {
        if (!entry->Marked || !IsInvalidState(entry->State))
            continue;
        if (++invalid <= kNamesShown)
            names += u'\r' + entry->GetFullPath() + u" → "_s + entry->GetNewName();
    }
    if (invalid > kNamesShown)
        names += u"\r…"_s;
    return QCoreApplication::translate("RenamePass",
                                       "Ничего не переименовано: найдено %n неверное(ных) имя(ени,ен).",
                                       nullptr, int(invalid))
           + names;
}

/// False when all or nothing found an invalid entry (and said so) or was stopped.
bool AllMayMove(TRenFiles& files, const RenameSettings& settings, EngineHost& host)
{
    if (!settings.allOrNothing)
        return true;
    const TValidationOutcome validation = ValidateEntries(files, &host, 0, TPlanning::On);
    if (validation.stopped)
        return false;
    if (!validation.allValid)
        host.Tell(TMessageKind::Warning, InvalidEntriesText(files));
    return validation.allValid;
}

/// The planned pass, journaled in the state folder when there is one.
TPlanRunOutcome RunJournaled(TPassPlan& pass, TPassKind kind, EngineHost& host, TPlanRunHooks hooks,
                             const QString& stateFolder)
{
    TPassJournal journal(stateFolder);
    if (!stateFolder.isEmpty())
        hooks.journal = &journal;
    const TPlanRunOutcome run = RunPassPlan(pass, kind, host, hooks);
    journal.Finish();
    return run;
}

void RenameByPlan(TRenFiles& files, const RenameSettings& settings, EngineHost& host, TRenameOutcome& outcome)
{
    TPassPlan pass = PlanPass(files, TPassDirection::Rename);
    outcome.skipped = int(std::ranges::count_if(files, [](const auto& entry) { return !entry->Marked; }));
    // What the plan leaves out cannot move at all: it fails as a single rename does.
    for (TRenFile* entry : pass.unplanned) {
        const QString target = entry->MakeAbsolute(entry->GetNewName());
        int error = 0;
        entry->RenameTo(target, ExistingTarget::Keep, &error);
        ++outcome.failed;
        host.MoveFailed(*entry, target, error);
    }

    OverwriteQuestion overwrite(host);
    std::optional<ItemsOfThePass> ownItems;
    TPlanRunHooks hooks;
    if (settings.overwriteWithNewName) {
        ownItems.emplace(files);
        hooks.existingTarget = [&](const TRenFile& entry, const QString& from, const QString& to) {
            return CanReplace(from, to) && ownItems->MayReplace(to) ? overwrite.Ask(entry, to)
                                                                    : ExistingTarget::Keep;
        };
        hooks.starting = [&](const QString& path) { ownItems->Starting(path); };
        hooks.finished = [&](const QString& path) { ownItems->Finished(path); };
    }
    hooks.allOrNothing = settings.allOrNothing;
    const TPlanRunOutcome run = RunJournaled(pass, TPassKind::Rename, host, hooks, settings.stateFolder);
    outcome.renamed = run.moved;
    outcome.failed += run.failed;
    outcome.notReached = run.notReached;
    outcome.rolledBack = run.rolledBack;
    outcome.rollBackIncomplete = run.rollBackIncomplete;
}

/// Nothing to undo in this session: the last pass of the history, if the user wants it.
/// False when the history has none.
bool OfferHistoryUndo(const QString& stateFolder, EngineHost& host)
{
    if (stateFolder.isEmpty())
        return false;
    const std::vector<THistoryPass> passes = ReadPassHistory(stateFolder);
    if (passes.empty())
        return false;
    const QString question =
        QCoreApplication::translate(
            "RenamePass",
            "В этом сеансе отменять нечего.\rОтменить последнее переименование из истории?\r\r%1")
            .arg(HistoryPassSummary(passes.front()));
    if (host.Ask(TMessageKind::Confirmation, question, TQuestionButtons::YesNo) != TAnswer::Yes)
        return true;
    const THistoryUndoOutcome undone = UndoPassHistory(stateFolder, 1, host);
    const bool clean = undone.failed == 0 && undone.changed.isEmpty();
    host.Tell(clean ? TMessageKind::Information : TMessageKind::Warning, HistoryUndoText(undone));
    return true;
}

void UndoInReverseOrder(TRenFiles& files, EngineHost& host, TUndoOutcome& outcome)
{
    // Backwards, so that chains of renames made in list order unwind. Entries added
    // meanwhile lie beyond the count and wait.
    int attempted = 0;
    for (qsizetype i = files.Count() - 1; i >= 0; --i) {
        TRenFile* entry = files.Items(i);
        if (!entry->HasUndo())
            continue;
        if (!host.Progress(TPassProgress{
                .pass = TPassKind::Undo, .done = attempted, .total = outcome.undoable, .current = entry})) {
            outcome.notReached = outcome.undoable - attempted;
            break;
        }
        ++attempted;
        const QString target = entry->GetUndoPath();
        int error = 0;
        if (entry->UndoRename(&error))
            ++outcome.undone;
        else
            host.MoveFailed(*entry, target, error);
    }
}

void UndoByPlan(TRenFiles& files, const RenameSettings& settings, EngineHost& host, TUndoOutcome& outcome)
{
    TPassPlan pass = PlanPass(files, TPassDirection::Undo);
    // An undo path the plan leaves out cannot be moved to: it fails as a single undo does.
    for (TRenFile* entry : pass.unplanned) {
        const QString target = entry->GetUndoPath();
        int error = 0;
        if (!entry->UndoRename(&error))
            host.MoveFailed(*entry, target, error);
    }
    const TPlanRunOutcome run = RunJournaled(pass, TPassKind::Undo, host, {}, settings.stateFolder);
    outcome.undone = run.moved;
    outcome.notReached = run.notReached;
}

} // namespace

TRenameOutcome RenameFiles(TRenFiles& files, const RenameSettings& settings, EngineHost& host)
{
    TRenameOutcome outcome;
    if (files.Count() == 0) {
        host.Tell(TMessageKind::Information,
                  QCoreApplication::translate("RenamePass", "Нечего переименовывать!"));
        return outcome;
    }
    if (EveryMarkedNewNameEmpty(files)) {
        host.Tell(
            TMessageKind::Warning,
            QCoreApplication::translate(
                "RenamePass",
                "Все новые имена пустые!\r\rПодсказка: Измените правила и нажмите кнопку Предпросмотр."));
        return outcome;
    }
    // Taking moves back needs the plan's record of them, whatever the planning setting.
    if (settings.planning == TPlanning::On || settings.allOrNothing) {
        outcome.attempted = AllMayMove(files, settings, host);
        if (outcome.attempted)
            RenameByPlan(files, settings, host, outcome);
        return outcome;
    }
    outcome.attempted = true;
    OverwriteQuestion overwrite(host);
    // Only a pass that may replace needs to know its own items.
    std::optional<ItemsOfThePass> ownItems;
    if (settings.overwriteWithNewName)
        ownItems.emplace(files);
    // By index and up to the count it started with: a path that arrives while the
    // overwrite question is open appends to the list.
    const qsizetype total = files.Count();
    for (qsizetype i = 0; i < total; ++i) {
        TRenFile* entry = files.Items(i);
        if (!host.Progress(
                TPassProgress{.pass = TPassKind::Rename, .done = i, .total = total, .current = entry})) {
            outcome.notReached = int(total - i);
            break;
        }
        if (!entry->Marked) {
            ++outcome.skipped;
            continue;
        }
        const QString target = entry->MakeAbsolute(entry->GetNewName());
        ExistingTarget existing = ExistingTarget::Keep;
        if (ownItems) {
            ownItems->Starting(*entry);
            if (entry->CanReplaceAt(target) && ownItems->MayReplace(target))
                existing = overwrite.Ask(*entry, target);
        }
        int error = 0;
        if (entry->RenameTo(target, existing, &error)) {
            ++outcome.renamed;
        } else {
            ++outcome.failed;
            host.MoveFailed(*entry, target, error);
        }
        if (ownItems)
            ownItems->Finished(*entry);
    }
    return outcome;
}

QString RenameResultText(const TRenameOutcome& outcome)
{
    if (outcome.rolledBack)
        return outcome.rollBackIncomplete
                   ? QCoreApplication::translate("RenamePass",
                                                 "Переименование не удалось, и не все перемещения удалось "
                                                 "отменить.\r%n файл(ов) переименовать не удалось!",
                                                 nullptr, int(outcome.failed))
                   : QCoreApplication::translate("RenamePass", "Переименование не удалось: все выполненные "
                                                               "перемещения отменены, ничего не изменено.");
    QString text = QCoreApplication::translate("RenamePass", "%n файл(ов) успешно переименован(о).", nullptr,
                                               int(outcome.renamed));
    if (outcome.failed > 0)
        text += QCoreApplication::translate("RenamePass", "\r%n файл(ов) переименовать не удалось!", nullptr,
                                            int(outcome.failed));
    if (outcome.skipped > 0)
        text += QCoreApplication::translate("RenamePass", "\r%n файл(ов) пропущен(о).", nullptr,
                                            int(outcome.skipped));
    if (outcome.notReached > 0)
        text += QCoreApplication::translate("RenamePass",
                                            "\r%n файл(ов) не обработано: переименование остановлено.",
                                            nullptr, int(outcome.notReached));
    return text;
}

void ReportRenameResult(const TRenameOutcome& outcome, const RenameSettings& settings, EngineHost& host)
{
    // A stopped pass always says how far it went.
    if (outcome.failed > 0)
        host.Tell(TMessageKind::Warning, RenameResultText(outcome));
    else if (settings.displayMsgOnSuccessfulRename || outcome.notReached > 0)
        host.Tell(TMessageKind::Information, RenameResultText(outcome));
}

TUndoOutcome UndoLastRename(TRenFiles& files, EngineHost& host, const RenameSettings& settings)
{
    TUndoOutcome outcome;
    const auto undoable = std::ranges::count_if(files, [](const auto& entry) { return entry->HasUndo(); });
    if (undoable == 0) {
        if (!OfferHistoryUndo(settings.stateFolder, host))
            host.Tell(TMessageKind::Information,
                      QCoreApplication::translate("RenamePass", "Нет действий для отмены!"));
        return outcome;
    }
    const QString question = QCoreApplication::translate(
        "RenamePass", "Вы действительно хотите отменить оставшуюся операцию для %n файла(ов)?", nullptr,
        int(undoable));
    if (host.Ask(TMessageKind::Confirmation, question, TQuestionButtons::YesNoCancel) != TAnswer::Yes)
        return outcome;
    outcome.undoable = int(undoable);
    if (settings.planning == TPlanning::On)
        UndoByPlan(files, settings, host, outcome);
    else
        UndoInReverseOrder(files, host, outcome);
    if (!settings.stateFolder.isEmpty())
        DropUndoneHistory(settings.stateFolder);
    QString text = QCoreApplication::translate(
                       "RenamePass", "Результаты отмены:\r\r%1 из %n файла(ов) успешно пересортированы!",
                       nullptr, outcome.undoable)
                       .arg(outcome.undone);
    if (outcome.notReached > 0)
        text += QCoreApplication::translate("RenamePass", "\r%n файл(ов) не обработано: отмена остановлена.",
                                            nullptr, int(outcome.notReached));
    host.Tell(TMessageKind::Information, text);
    return outcome;
}
