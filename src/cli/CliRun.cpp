#include "cli/CliRun.h"

#include "app/EngineSettings.h"
#include "app/Settings.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliProgress.h"
#include "cli/CliSignals.h"
#include "core/Adding.h"
#include "core/EngineHost.h"
#include "core/FileListExchange.h"
#include "core/PassJournal.h"
#include "core/Preview.h"
#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "presets/TPresets.h"
#include "rules/RuleListText.h"
#include "rules/RuleReadableForm.h"
#include "rules/RuleRegistry.h"
#include "util/DataFolders.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/SystemError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

enum ExitStatus { kSuccess = 0, kFailed = 1, kUsage = 2, kPassPending = 3 };

/// Raised for what makes the run unusable before anything happened on disk.
class UsageError : public MorvaneError
{
public:
    using MorvaneError::MorvaneError;
};

void Write(FILE* stream, const QByteArray& bytes)
{
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    fflush(stream);
}

/// A message: its carriage returns become line breaks.
void WriteLine(FILE* stream, const QString& text) { Write(stream, text.toUtf8().replace('\r', '\n') + '\n'); }

/// One output line of tab-separated fields, escaped as the entry lines are.
void WriteRecord(const QStringList& fields)
{
    QByteArrayList escaped;
    for (const QString& field : fields)
        escaped.append(EscapeField(field.toUtf8()));
    Write(stdout, escaped.join('\t') + '\n');
}

/// Messages and progress go to standard error; no question waits for a person. A
/// recorded stop signal ends the pass.
class CliHost final : public EngineHost
{
public:
    CliHost(bool overwrite, bool showProgress) : m_overwrite(overwrite), m_progress(showProgress) {}

    void Tell(TMessageKind kind, const QString& text) override
    {
        if (kind == TMessageKind::Information)
            return;
        m_progress.Clear();
        WriteLine(stderr, text);
    }

    bool Progress(const TPassProgress& progress) override
    {
        m_progress.Show(progress);
        return cli_signals::Received() == 0;
    }

    /// Before anything else goes to the terminal (standard output may be it too).
    void EndProgressLine() { m_progress.Clear(); }

    TAnswer Ask(TMessageKind, const QString&, TQuestionButtons buttons) override
    {
        if (buttons == TQuestionButtons::YesNoNoToAllYesToAll)
            return m_overwrite ? TAnswer::YesToAll : TAnswer::NoToAll;
        return TAnswer::Yes;
    }

    void MoveFailed(const TRenFile& entry, const QString& target, int error) override
    {
        m_progress.Clear();
        // The system would only say "Invalid argument".
        const QString reason = entry.NewNameHasTagSlash() && error == EINVAL
                                   ? u"a meta tag value held \"/\", which never names a folder"_s
                                   : SystemErrorText(error);
        Write(stderr, "morvane-cli: cannot rename \"" + EscapeField(EncodeFileName(entry.GetFullPath()))
                          + "\" to \"" + EscapeField(EncodeFileName(target)) + "\": " + reason.toUtf8()
                          + '\n');
    }

private:
    bool m_overwrite;
    CliProgressLine m_progress;
};

/// Adding needs no rows here: the list is the output.
class NoTable final : public FilesTable
{
public:
    void AddRow(TRenFile&) override {}
};

/// The settings file as the program reads it, with the options laid over it.
TSettings EffectiveSettings(const CliOptions& options)
{
    TSettings settings;
    LoadSettings(settings, SettingsFilePath());
    settings.AddFilesFromFolders = options.addFilesFromFolders.value_or(settings.AddFilesFromFolders);
    settings.AddFoldersAsFiles = options.addFoldersAsFiles.value_or(settings.AddFoldersAsFiles);
    settings.IncludeSubfolders = options.includeSubfolders.value_or(settings.IncludeSubfolders);
    settings.IncludeHiddenFiles = options.includeHiddenFiles.value_or(settings.IncludeHiddenFiles);
    settings.SkipRootFoldersAsFiles =
        options.skipRootFoldersAsFiles.value_or(settings.SkipRootFoldersAsFiles);
    if (options.noValidate)
        settings.ValidateOnPreview = false;
    if (options.noTags)
        settings.Support = false;
    if (options.dateFormat)
        settings.DateTimeFormat = *options.dateFormat;
    if (options.noPlan)
        settings.PlanRenameOrder = false;
    if (options.allOrNothing)
        settings.AllOrNothingRename = true;
    return settings;
}

/// A file that gives no rule at all is an error; a section of a type this program
/// does not know is skipped with a warning.
void AppendRulesFromFile(TRules& rules, const QString& fileName, const QString& what)
{
    if (!WideFileExists(fileName))
        throw UsageError(u"%1 \"%2\" does not exist"_s.arg(what, fileName));
    QByteArray content;
    try {
        content = FileReadContent(fileName, ReadFailure::Raise);
    } catch (const MorvaneError& error) {
        throw UsageError(error.message());
    }
    QStringList unknownTypes;
    TRules loaded = LoadRulesFromText(content, &unknownTypes);
    for (const QString& type : unknownTypes)
        WriteLine(
            stderr,
            u"morvane-cli: warning: %1 \"%2\" names the unknown rule type \"%3\", which is left out"_s.arg(
                what, fileName, type));
    if (loaded.empty())
        throw UsageError(u"%1 \"%2\" holds no rule that can be read"_s.arg(what, fileName));
    for (auto& rule : loaded)
        rules.push_back(std::move(rule));
}

/// TYPE:CONFIG, or TYPE alone for the type's defaults.
std::unique_ptr<TRule> RuleFromConfigOption(const QString& option)
{
    const qsizetype colon = option.indexOf(u':');
    std::unique_ptr<TRule> rule =
        NewRuleOfType(colon < 0 ? QStringView(option) : QStringView(option).first(colon));
    if (colon >= 0 && !rule->SetConfig(option.sliced(colon + 1)))
        throw UsageError(u"cannot read the Config of \"%1\""_s.arg(option));
    return rule;
}

TRules BuildRules(const CliOptions& options)
{
    TRules rules;
    if (!options.preset.isEmpty()) {
        const TPresets presets(DataFolders::forThisProgram().presetsFolder());
        AppendRulesFromFile(rules, presets.PresetFileName(options.preset), u"the preset"_s);
    }
    if (!options.rulesFile.isEmpty())
        AppendRulesFromFile(rules, options.rulesFile, u"the rules file"_s);
    try {
        for (const CliRuleOption& option : options.rules)
            rules.push_back(option.form == CliRuleOption::Form::Readable ? RuleFromReadableForm(option.text)
                                                                         : RuleFromConfigOption(option.text));
    } catch (const MorvaneError& error) {
        throw UsageError(error.message());
    }
    return rules;
}

TRules CopyRules(const TRules& rules)
{
    TRules copies;
    copies.reserve(rules.size());
    for (const auto& rule : rules)
        copies.push_back(CloneRule(*rule));
    return copies;
}

QString AbsolutePath(const QString& path)
{
    if (IsAbsolutePath(path))
        return path;
    const QString current = WideGetCurrentDir();
    if (current.isEmpty())
        throw UsageError(
            u"the current folder cannot be read (%1), so \"%2\" names no place: give it as an absolute path"_s
                .arg(SystemErrorText(errno), path));
    return WideIncludeTrailingPathDelimiter(current) + path;
}

/// A list that gives nothing because of its name or its absence is a mistake, not
/// an empty list.
TStringsArray ReadListOption(const QString& list)
{
    const QString path = AbsolutePath(list);
    if (!WideFileExists(path))
        throw UsageError(u"the list \"%1\" does not exist"_s.arg(list));
    if (!IsPathListName(path))
        throw UsageError(u"the list \"%1\" is none of .m3u, .pls or .txt"_s.arg(list));
    TSkippedLines skipped;
    TStringsArray paths = ReadPathList(path, &skipped);
    for (const TSkippedLine& line : skipped)
        WriteLine(stderr,
                  u"morvane-cli: warning: line %1 of the list \"%2\" is %3 bytes or longer, too long for a "
                  u"path, and is left out: %4"_s.arg(line.number)
                      .arg(list)
                      .arg(PATH_MAX)
                      .arg(line.start));
    return paths;
}

void LoadEntries(TRenFiles& files, const CliOptions& options, const TSettings& settings, EngineHost& host)
{
    if (!options.importList.isEmpty()) {
        try {
            ImportFileList(files, options.importList);
        } catch (const MorvaneError& error) {
            throw UsageError(error.message());
        }
        return;
    }
    NoTable table;
    FileAdder adder(files, table, FolderSettingsOf(settings, options.mask), &host);
    TStringsArray paths;
    for (const QString& path : options.paths)
        paths.append(AbsolutePath(path));
    try {
        for (const QString& list : options.lists)
            paths.append(ReadListOption(list));
        adder.AddPaths(paths);
    } catch (const MorvaneError& error) { // an unreadable list or an invalid mask
        throw UsageError(error.message());
    }
}

/// No rename without its undo record: the planned list is written in full, as a new
/// file, before anything moves.
void WritePlannedUndoList(const TRenFiles& files, const QString& fileName)
{
    try {
        FileCreateContent(fileName, UndoListText(files, ListSeparator(fileName), TUndoListStage::Planned));
    } catch (const MorvaneError& error) {
        throw UsageError(error.message() + u"; nothing renamed"_s);
    }
}

/// The planned list gives way to what the pass really made; when it cannot, it stays.
bool WriteUndoListOutcome(const TRenFiles& files, const QString& fileName)
{
    if (FileReplaceContent(fileName, UndoListText(files, ListSeparator(fileName), TUndoListStage::Made)))
        return true;
    WriteLine(
        stderr,
        u"morvane-cli: cannot write what was renamed to the undo list \"%1\" (%2); it still lists every "
        u"planned rename, the ones that failed too"_s.arg(fileName, SystemErrorText(errno)));
    return false;
}

/// Finishes or takes back every pass an interruption left in the journal.
int Recover(TRecovery how)
{
    const TRecoveryOutcome outcome = RecoverPendingPasses(StateFolderPath(), how);
    WriteLine(stderr, RecoveryResultText(outcome, how));
    return outcome.failed > 0 || !outcome.leftAside.isEmpty() ? kFailed : kSuccess;
}

int Run(const CliOptions& options)
{
    if (!options.recover.isEmpty())
        return Recover(options.recover == u"finish"_s ? TRecovery::Finish : TRecovery::RollBack);
    // Moving more files while an interrupted pass holds some under temporary names
    // would bury them.
    if (options.rename && !PendingJournals(StateFolderPath()).isEmpty()) {
        WriteLine(stderr, u"morvane-cli: an interrupted rename pass is pending (its journal is in \"%1\"); "
                          u"nothing renamed. Finish it with --recover finish or take it back with "
                          u"--recover rollback"_s.arg(StateFolderPath()));
        return kPassPending;
    }
    const TRules rules = BuildRules(options);
    if (options.showRules) {
        for (const auto& rule : rules) {
            // The statement first: Case tidies its settings while stating them. The
            // readable form holds no tab or line break and goes out as it is, so it can
            // be passed back to --with.
            const QString statement = rule->GetStatement();
            Write(stdout, EscapeField(rule->Name.toUtf8()) + '\t' + EscapeField(statement.toUtf8()) + '\t'
                              + EscapeField(rule->GetConfig().toUtf8()) + '\t' + ReadableForm(*rule).toUtf8()
                              + '\n');
        }
        return kSuccess;
    }
    if (options.names) {
        TTextPreview preview(CopyRules(rules));
        for (const QString& text : options.paths)
            WriteRecord({preview.Apply(text)});
        return kSuccess;
    }

    const TSettings settings = EffectiveSettings(options);
    CliHost host(options.overwrite, !options.quiet);
    TRenFiles files;
    LoadEntries(files, options, settings, host);
    const CliFormat format = options.json ? CliFormat::Json : CliFormat::Lines;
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
    // JSON is one document: with --rename it holds only the states after the pass.
    const bool printPreview = format == CliFormat::Lines || !options.rename || previewFailed;
    if (printPreview) {
        host.EndProgressLine();
        WriteEntries(stdout, files, format);
    }
    if (previewFailed)
        return kFailed;
    if (!options.rename)
        return kSuccess;

    // From here a stop signal only ends the pass after its entry, and the undo list
    // is written in full before a signal can end the run again.
    cli_signals::RecordOnly();
    // The setting lets a rename replace a file once the user confirms; a terminal
    // run has nobody to ask, so only --overwrite says yes.
    if (!options.undoList.isEmpty())
        WritePlannedUndoList(files, options.undoList);
    const RenameSettings renameSettings{.overwriteWithNewName = options.overwrite,
                                        .displayMsgOnSuccessfulRename = false,
                                        .planning = PlanningOf(settings),
                                        .allOrNothing = settings.AllOrNothingRename,
                                        .stateFolder = StateFolderPath()};
    const TRenameOutcome outcome = RenameFiles(files, renameSettings, host);
    host.EndProgressLine();
    // Every new name empty: the warning went to standard error, and nothing moved.
    const bool refused = !outcome.attempted && files.Count() > 0;
    int status = outcome.failed > 0 || refused ? kFailed : kSuccess;
    if (!options.undoList.isEmpty() && !WriteUndoListOutcome(files, options.undoList))
        status = kFailed;
    const int stopSignal = cli_signals::Received();
    cli_signals::Restore();
    ReportRenameResult(outcome, renameSettings, host);
    if (stopSignal != 0) {
        host.Tell(TMessageKind::Warning, u"morvane-cli: stopped by SIG%1: %2 renamed, %3 not reached"_s
                                             .arg(QLatin1StringView(sigabbrev_np(stopSignal)))
                                             .arg(outcome.renamed)
                                             .arg(outcome.notReached));
        status = 128 + stopSignal;
    }
    WriteEntries(stdout, files, format);
    return status;
}

} // namespace

int RunCli(const QStringList& arguments)
{
    const CliParseResult parsed = ParseCliArguments(arguments);
    if (parsed.options.help) {
        Write(stdout, CliUsageText().toUtf8());
        return kSuccess;
    }
    if (parsed.options.version) {
        Write(stdout, "morvane-cli " MORVANE_VERSION "\n");
        return kSuccess;
    }
    if (!parsed.error.isEmpty()) {
        WriteLine(stderr, u"morvane-cli: "_s + parsed.error + u"\nTry morvane-cli --help."_s);
        return kUsage;
    }
    cli_signals::EndAtOnce();
    try {
        return Run(parsed.options);
    } catch (const UsageError& error) {
        WriteLine(stderr, u"morvane-cli: "_s + error.message());
        return kUsage;
    } catch (const MorvaneError& error) {
        WriteLine(stderr, u"morvane-cli: "_s + error.message());
        return kFailed;
    }
}
