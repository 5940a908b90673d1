#include "cli/CliRun.h"

#include "app/EngineSettings.h"
#include "cli/CliEdit.h"
#include "cli/CliHost.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliPaths.h"
#include "cli/CliRules.h"
#include "cli/CliSettings.h"
#include "cli/CliSignals.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"
#include "cli/CliUsageError.h"
#include "core/Adding.h"
#include "core/FileListExchange.h"
#include "core/NamesText.h"
#include "core/PassHistory.h"
#include "core/PassJournal.h"
#include "core/Preview.h"
#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "core/ValidationPass.h"
#include "rules/RuleReadableForm.h"
#include "util/FileLookups.h"
#include "util/HeldFile.h"
#include "util/Paths.h"
#include "util/SystemError.h"

#include <cerrno>
#include <cstring>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

enum ExitStatus { kSuccess = 0, kFailed = 1, kUsage = 2, kPlanInvalid = 3, kPassPending = 4 };

/// One result of --names: escaped as the entry fields are, or as it is before a NUL.
void WriteNameResult(const QString& name, bool nullSeparated)
{
    WriteTo(stdout, nullSeparated ? name.toUtf8() + '\0' : EscapeField(name.toUtf8()) + '\n');
}

/// Adding needs no rows here: the list is the output.
class NoTable final : public FilesTable
{
public:
    void AddRow(TRenFile&) override {}
};

void ImportEntries(TRenFiles& files, const QString& list)
{
    if (!ReachesRegularFile(list))
        throw UsageError(CliText::tr("the list \"%1\" does not exist").arg(list));
    RaisingUsageError([&] { ImportFileList(files, list); });
    if (files.Count() == 0)
        throw UsageError(CliText::tr("the list \"%1\" holds no line with a path and a new name").arg(list));
}

void LoadEntries(TRenFiles& files, const CliOptions& options, const TSettings& settings, EngineHost& host)
{
    if (!options.importList.isEmpty()) {
        ImportEntries(files, options.importList);
        return;
    }
    const TStringsArray paths = GatherPaths(options);
    NoTable table;
    FileAdder adder(files, table, FolderSettingsOf(settings, options.mask), &host);
    RaisingUsageError([&] { adder.AddPaths(paths); }); // an invalid mask
}

/// No rename without its undo record: the planned list is written in full, as a new
/// file, before anything moves, and only where no entry of the pass would move it or
/// put something in its place.
HeldFile WritePlannedUndoList(const TRenFiles& files, const QString& fileName)
{
    if (const TRenFile* entry = EntryMovingOrTargeting(files, fileName))
        throw UsageError(CliText::tr("renaming \"%1\" would move the undo list \"%2\" or take its place")
                             .arg(entry->GetFullPath(), fileName));
    return RaisingUsageError([&] {
        return HeldFile(fileName, UndoListText(files, ListSeparator(fileName), TUndoListStage::Planned));
    });
}

/// The planned list gives way to what the pass really made, where it still is the
/// list this run wrote; otherwise it stays, and the message says where it is.
bool WriteUndoListOutcome(const TRenFiles& files, HeldFile& list, const QString& fileName)
{
    const int error = list.Rewrite(UndoListText(files, ListSeparator(fileName), TUndoListStage::Made));
    if (error == 0)
        return true;
    if (error == ESTALE)
        TellOnStandardError(
            CliText::tr("the undo list \"%1\" is no longer the file this run wrote (something "
                        "replaced or moved it meanwhile) and is left as it is; the lines below "
                        "say what was renamed")
                .arg(list.CurrentPath()));
    else
        TellOnStandardError(
            CliText::tr("cannot write what was renamed to the undo list \"%1\" (%2); it still "
                        "lists every planned rename, the ones that failed too")
                .arg(list.CurrentPath(), SystemErrorText(error)));
    return false;
}

/// A new name that cannot be given: a script tests the plan by the status.
bool PlanHasInvalidNames(const TRenFiles& files)
{
    return std::ranges::any_of(files, [](const auto& entry) { return IsInvalidState(entry->State); });
}

void ShowRules(const TRules& rules)
{
    for (const auto& rule : rules) {
        // The statement first: Case tidies its settings while stating them. The
        // readable form holds no tab or line break and goes out as it is, so it can
        // be passed back to --with.
        const QString statement = rule->GetStatement();
        WriteTo(stdout, EscapeField(rule->Name.toUtf8()) + '\t' + EscapeField(statement.toUtf8()) + '\t'
                            + EscapeField(rule->GetConfig().toUtf8()) + '\t' + ReadableForm(*rule).toUtf8()
                            + '\n');
    }
}

/// The pass over the previewed entries; the entries' lines (or the JSON document)
/// follow it. A closed standard output or a stop signal never cuts the pass short of
/// its undo list.
int RenameEntries(TRenFiles& files, const CliOptions& options, const TSettings& settings, CliHost& host)
{
    if (EveryMarkedNewNameEmpty(files)) {
        host.TellError(CliText::tr("every new name is empty: nothing renamed"));
        return kFailed;
    }
    // From here a stop signal only ends the pass after its entry, and the undo list
    // is written in full before a signal can end the run again.
    cli_signals::RecordOnly(host.Stop());
    std::optional<HeldFile> undoList;
    if (!options.undoList.isEmpty()) {
        // Made absolute, so that entries and list are compared as places.
        const QString absolute = WideExpandFileName(options.undoList);
        undoList.emplace(WritePlannedUndoList(files, absolute.isEmpty() ? options.undoList : absolute));
    }
    // The setting lets a rename replace a file once the user confirms; a terminal
    // run has nobody to ask, so only --overwrite says yes.
    const RenameSettings renameSettings{.overwriteWithNewName = options.overwrite,
                                        .displayMsgOnSuccessfulRename = false,
                                        .planning = PlanningOf(settings),
                                        .allOrNothing = settings.AllOrNothingRename,
                                        .stateFolder = StateFolderPath()};
    const TRenameOutcome outcome = RenameFiles(files, renameSettings, host);
    RecordPassHistory(renameSettings.stateFolder, files, HistoryLimitsOf(settings));
    host.EndProgressLine();
    // All or nothing found an invalid name: it said which, and nothing moved.
    int status = outcome.failed > 0 || !outcome.attempted ? kFailed : kSuccess;
    if (undoList && !WriteUndoListOutcome(files, *undoList, options.undoList))
        status = kFailed;
    const int stopSignal = cli_signals::Received();
    cli_signals::Restore();
    ReportRenameResult(outcome, renameSettings, host);
    if (stopSignal != 0) {
        host.TellError(CliText::tr("stopped by SIG%1: %2 renamed, %3 not reached")
                           .arg(QLatin1StringView(sigabbrev_np(stopSignal)))
                           .arg(outcome.renamed)
                           .arg(outcome.notReached));
        status = 128 + stopSignal;
    }
    return status;
}

/// Finishes or takes back every pass an interruption left in the journal.
int Recover(TRecovery how)
{
    const TRecoveryOutcome outcome = RecoverPendingPasses(StateFolderPath(), how);
    TellOnStandardError(RecoveryResultText(outcome, how));
    return outcome.failed > 0 || !outcome.leftAside.isEmpty() ? kFailed : kSuccess;
}

/// The kept passes, newest first: number, time, count and folders, one a line.
int PrintHistory()
{
    const std::vector<THistoryPass> passes = ReadPassHistory(StateFolderPath());
    for (size_t n = 0; n < passes.size(); ++n) {
        const THistoryPass& pass = passes[n];
        const QStringList fields = {QString::number(n + 1),
                                    pass.when.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s),
                                    QString::number(pass.moves.size()), pass.Folders().join(u';')};
        QByteArrayList escaped;
        for (const QString& field : fields)
            escaped.append(EscapeField(field.toUtf8()));
        WriteTo(stdout, escaped.join('\t') + '\n');
    }
    return kSuccess;
}

int UndoHistory(const CliOptions& options)
{
    CliHost host(CliHost::Overwrite::Refuse,
                 options.quiet ? CliHost::Summaries::Quiet : CliHost::Summaries::Tell);
    const THistoryUndoOutcome outcome = UndoPassHistory(StateFolderPath(), options.undoHistory, host);
    host.EndProgressLine();
    TellOnStandardError(HistoryUndoText(outcome));
    return outcome.failed > 0 || !outcome.changed.isEmpty() || outcome.passes < options.undoHistory
               ? kFailed
               : kSuccess;
}

/// The user's editor over the new names; false when it failed, or left the names as they
/// were for a run that was to rename them, and so the run ends. Edited names are validated as a preview's
/// are.
bool EditedInEditor(TRenFiles& files, const CliOptions& options, const TSettings& settings, CliHost& host)
{
    host.EndProgressLine();
    EditOutcome outcome = EditOutcome::Unchanged;
    try {
        outcome = EditNewNamesInEditor(files);
    } catch (const NamesTextError& error) {
        throw MorvaneError(CliText::tr("the edited names: %1\nnothing renamed").arg(error.message()));
    }
    if (outcome == EditOutcome::EditorFailed) {
        TellOnStandardError(options.rename ? CliText::tr("the editor failed; nothing renamed")
                                           : CliText::tr("the editor failed"));
        return false;
    }
    if (outcome == EditOutcome::Unchanged) {
        if (!options.rename)
            return true;
        TellOnStandardError(CliText::tr("the names were left as they were; nothing renamed"));
        return false;
    }
    if (settings.ValidateOnPreview)
        ValidateEntries(files, &host, 0, PlanningOf(settings));
    return true;
}

int Run(const CliOptions& options)
{
    if (options.history)
        return PrintHistory();
    if (options.recover)
        return Recover(*options.recover == u"finish"_s ? TRecovery::Finish : TRecovery::RollBack);
    // Moving more files while an interrupted pass holds some under temporary names
    // would bury them.
    if ((options.rename || options.undoHistory > 0) && !PendingJournals(StateFolderPath()).isEmpty()) {
        TellOnStandardError(CliText::tr("an interrupted rename pass is pending (its journal is in \"%1\"); "
                                        "nothing renamed. Finish it with --recover finish or take it back "
                                        "with --recover rollback")
                                .arg(StateFolderPath()));
        return kPassPending;
    }
    if (options.undoHistory > 0)
        return UndoHistory(options);
    const TRules rules = BuildRules(options);
    if (options.showRules) {
        ShowRules(rules);
        return kSuccess;
    }
    if (options.names) {
        TTextPreview preview(CopyRules(rules));
        for (const QString& text : options.paths)
            WriteNameResult(preview.Apply(text), options.nullSeparated);
        return kSuccess;
    }

    const TSettings settings = EffectiveSettings(options);
    CliHost host(options.overwrite ? CliHost::Overwrite::Allow : CliHost::Overwrite::Refuse,
                 options.quiet ? CliHost::Summaries::Quiet : CliHost::Summaries::Tell);
    TRenFiles files;
    LoadEntries(files, options, settings, host);
    const CliFormat format = options.json            ? CliFormat::Json
                             : options.nullSeparated ? CliFormat::NulFields
                                                     : CliFormat::Lines;
    bool previewFailed = false;
    if (!options.importList.isEmpty() && rules.empty()) {
        // The list's own new names stand; a line without one says nothing to rename
        // (an entry an earlier pass never moved).
        for (const auto& entry : files)
            entry->Marked = !entry->GetNewName().isEmpty();
    } else {
        const TMetaTagExpander expandTags = MetaTagExpanderOf(settings);
        const PreviewSettings previewSettings{.validateOnPreview = settings.ValidateOnPreview,
                                              .realTimeUpdate = false,
                                              .planning = PlanningOf(settings)};
        previewFailed = PreviewFiles(files, CopyRules(rules), expandTags, previewSettings, host).result
                        != TPreviewResult::Done;
    }
    if (options.edit && !previewFailed && !EditedInEditor(files, options, settings, host))
        return kFailed;
    // JSON is one document: with --rename it holds only the states after the pass.
    if (format != CliFormat::Json || !options.rename || previewFailed) {
        host.EndProgressLine();
        WriteEntries(stdout, files, format);
    }
    if (previewFailed)
        return kFailed;
    if (!options.rename)
        return PlanHasInvalidNames(files) ? kPlanInvalid : kSuccess;
    const int status = RenameEntries(files, options, settings, host);
    WriteEntries(stdout, files, format);
    return status;
}

/// A run asked to rename never dies of a closed pipe: it finishes and says so.
int WithOutputChecked(int status, const CliOptions& options)
{
    const int error = StandardOutputError();
    if (error == 0)
        return status;
    TellOnStandardError((options.rename
                             ? CliText::tr("standard output could not be written (%1); the renames went on")
                             : CliText::tr("standard output could not be written (%1)"))
                            .arg(SystemErrorText(error)));
    return status == kSuccess || status == kPlanInvalid ? kFailed : status;
}

} // namespace

int RunCli(const QStringList& arguments)
{
    const CliParseResult parsed = ParseCliArguments(arguments);
    const CliOptions& options = parsed.options;
    if (options.help) {
        WriteTo(stdout, (CliUsageText() + u'\n' + SettingsDescription(options)).toUtf8());
        return kSuccess;
    }
    if (options.version) {
        WriteTo(stdout, "morvane-cli " MORVANE_VERSION "\n");
        return kSuccess;
    }
    if (!parsed.error.isEmpty()) {
        TellOnStandardError(parsed.error + u'\n' + CliText::tr("Try morvane-cli --help."));
        return kUsage;
    }
    cli_signals::EndAtOnce();
    if (options.rename)
        cli_signals::IgnoreClosedPipes();
    try {
        return WithOutputChecked(Run(options), options);
    } catch (const UsageError& error) {
        TellOnStandardError(error.message()
                            + (options.rename ? u'\n' + CliText::tr("nothing renamed") : QString()));
        return kUsage;
    } catch (const MorvaneError& error) {
        TellOnStandardError(error.message());
        return kFailed;
    }
}
