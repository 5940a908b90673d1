#include "core/Preview.h"

#include <QCoreApplication>

#include "core/ChunkedPass.h"
#include "core/EngineHost.h"
#include "core/TRenFiles.h"
#include "core/Validation.h"
#include "rules/RuleRegistry.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

bool DependsOnListOrder(const TRules& rules)
{
    return std::ranges::any_of(rules, [](const auto& rule) { return rule->DependsOnListOrder(); });
}

/// The chain may start at any entry: no rule hangs on the entries before but through
/// the entry's place.
bool StartsAnywhere(const TRules& rules)
{
    return std::ranges::all_of(
        rules, [](const auto& rule) { return !rule->DependsOnListOrder() || rule->SeeksPlaces(); });
}

/// The place of the first entry of every chunk, as the chain would find it there in a
/// pass in order: a linear walk that compares only the folder texts.
std::vector<TListPlace> ChunkPlaces(const std::vector<TRenFile*>& entries)
{
    std::vector<TListPlace> places;
    TListPlace place;
    const QString* folderText = nullptr;
    QString folder;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (qsizetype(i) % kChunkedPassChunk == 0)
            places.push_back(place);
        const TRenFile& entry = *entries[i];
        if (!entry.Marked)
            continue;
        // A name holds no "/", so the folder text alone decides the folder of the path.
        const QString& text = entry.GetFolder();
        if (!folderText || (!text.isSharedWith(*folderText) && text != *folderText)) {
            folderText = &text;
            folder = WideExtractFileDir(entry.GetFullPath());
        }
        place.EnterFolder(folder);
        place.Pass();
    }
    return places;
}

void PrepareAll(const TRules& rules)
{
    for (const auto& rule : rules)
        rule->Prepare();
}

/// The rules of a pass, prepared, with the tags expanded after every rule. It keeps
/// one path text that it refills per entry.
class NameMaker
{
public:
    NameMaker(const TRules& rules, const TMetaTagExpander& expandTags)
        : m_rules(rules), m_expandTags(expandTags)
    {
        PrepareAll(m_rules);
    }

    void Give(TRenFile& entry)
    {
        if (!entry.Marked) {
            entry.SetNewName(QString());
            return;
        }
        m_path.resize(0);
        m_path.append(entry.GetFolder());
        m_path.append(entry.GetName());
        QString name = entry.GetName();
        // Tag names hold no "/": when expanding adds one, a value brought it in.
        bool tagSlashes = false;
        for (const auto& rule : m_rules) {
            rule->Apply(name, m_path);
            if (m_expandTags) {
                // Any change detaches name from this copy, so an untouched name costs no count.
                const QString before = name;
                m_expandTags(name, m_path);
                tagSlashes =
                    tagSlashes || (!name.isSharedWith(before) && name.count(u'/') > before.count(u'/'));
            }
        }
        const bool slashFromTag = tagSlashes && name.contains(u'/');
        entry.SetNewName(name,
                         slashFromTag ? TNewNameSlashes::FromTagValue : TNewNameSlashes::AddressFolders);
    }

private:
    const TRules& m_rules;
    const TMetaTagExpander& m_expandTags;
    QString m_path;
};

TPassProgress PreviewProgress(qsizetype done, qsizetype total, const TRenFile* current)
{
    return TPassProgress{.pass = TPassKind::Preview, .done = done, .total = total, .current = current};
}

/// On the calling thread, entry after entry. By index: with real-time update the
/// window runs its events after each entry, and a command run there may shorten or
/// replace the list.
TPreviewResult PreviewInOrder(TRenFiles& files, NameMaker& maker, const PreviewSettings& settings,
                              EngineHost& host, qsizetype& previewed)
{
    for (qsizetype i = 0; i < files.Count(); ++i) {
        TRenFile* entry = files.Items(i);
        if (!host.Progress(PreviewProgress(i, files.Count(), entry)))
            return TPreviewResult::Stopped;
        maker.Give(*entry);
        ++previewed;
        if (settings.realTimeUpdate && entry->Marked)
            host.EntryPreviewed(*entry);
    }
    return TPreviewResult::Done;
}

unsigned PreviewThreads(const TRenFiles& files, const TRules& rules, const PreviewSettings& settings)
{
    if (settings.realTimeUpdate || !StartsAnywhere(rules))
        return 1;
    return ChunkedPassThreads(files.Count(), settings.threads);
}

/// Chunks of the list on several threads, each with its own copies of the rules; the
/// calling thread takes chunks too and alone talks to the host, between its entries.
/// A rule that counts entries is told the place of each chunk where it starts.
TPreviewResult PreviewOnThreads(TRenFiles& files, const TRules& rules, const TMetaTagExpander& expandTags,
                                unsigned threads, EngineHost& host, qsizetype& previewed)
{
    struct Worker
    {
        TRules copies;
        const TRules* rules;
        std::unique_ptr<NameMaker> maker;
        const std::vector<TRenFile*>* entries;
        const std::vector<TListPlace>* places; // empty when no rule counts
        qsizetype next = -1;
        void operator()(qsizetype i)
        {
            if (i != next && !places->empty()) {
                for (const auto& rule : *rules)
                    rule->SeekTo((*places)[size_t(i / kChunkedPassChunk)]);
            }
            next = i + 1;
            maker->Give(*(*entries)[size_t(i)]);
        }
    };
    // The host runs the window's events between entries, and a path arriving then
    // appends to the list under the other threads' feet.
    const std::vector<TRenFile*> entries = files.Snapshot();
    const qsizetype total = qsizetype(entries.size());
    const std::vector<TListPlace> places =
        DependsOnListOrder(rules) ? ChunkPlaces(entries) : std::vector<TListPlace>();
    const TChunkedRun run = RunInChunks(
        total, threads,
        [&](bool callingThread) {
            Worker worker{
                .copies = {}, .rules = &rules, .maker = nullptr, .entries = &entries, .places = &places};
            if (!callingThread) {
                for (const auto& rule : rules)
                    worker.copies.push_back(CloneRule(*rule));
                worker.rules = &worker.copies;
            }
            worker.maker = std::make_unique<NameMaker>(*worker.rules, expandTags);
            return worker;
        },
        [&](qsizetype done) { return host.Progress(PreviewProgress(done, total, nullptr)); });
    previewed = run.done;
    return run.stopped ? TPreviewResult::Stopped : TPreviewResult::Done;
}

TPreviewResult ComputeNewNames(TRenFiles& files, const TRules& rules, const TMetaTagExpander& expandTags,
                               const PreviewSettings& settings, EngineHost& host, qsizetype& previewed)
{
    const unsigned threads = PreviewThreads(files, rules, settings);
    if (threads > 1)
        return PreviewOnThreads(files, rules, expandTags, threads, host, previewed);
    NameMaker maker(rules, expandTags);
    return PreviewInOrder(files, maker, settings, host, previewed);
}

} // namespace

TPreviewOutcome PreviewFiles(TRenFiles& files, TRules rules, const TMetaTagExpander& expandTags,
                             const PreviewSettings& settings, EngineHost& host)
{
    TPreviewOutcome outcome;
    try {
        outcome.result = ComputeNewNames(files, rules, expandTags, settings, host, outcome.previewed);
    } catch (const MorvaneError& error) {
        host.Tell(
            TMessageKind::Error,
            QCoreApplication::translate("Preview", "Предпросмотр был прерван из-за критической ошибки:\r\r%1")
                .arg(error.message()));
        outcome.result = TPreviewResult::Aborted;
        return outcome;
    }
    rules.clear();
    if (outcome.result == TPreviewResult::Stopped)
        return outcome;
    if (settings.validateOnPreview) {
        ValidateNewNames(files, TValidationReport::Quiet, host, settings.planning);
    } else {
        for (const auto& entry : files)
            entry->State = rsNone;
    }
    return outcome;
}

TTextPreview::TTextPreview(TRules rules) : m_rules(std::move(rules)) { PrepareAll(m_rules); }

QString TTextPreview::Apply(QString text)
{
    for (const auto& rule : m_rules) {
        if (rule->DependsOnListOrder())
            rule->Prepare();
    }
    for (const auto& rule : m_rules)
        rule->Apply(text, QString());
    return text;
}
