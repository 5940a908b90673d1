#include "core/Preview.h"

#include "core/EngineHost.h"
#include "core/TRenFiles.h"
#include "core/Validation.h"
#include "rules/RuleRegistry.h"
#include "util/MorvaneError.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// The entries a thread takes at a time, and the fewest chunks worth a second thread.
constexpr qsizetype kChunk = 2048;
constexpr qsizetype kMinChunksForThreads = 4;
constexpr unsigned kMaxPreviewThreads = 8;

bool DependsOnListOrder(const TRules& rules)
{
    return std::ranges::any_of(rules, [](const auto& rule) { return rule->DependsOnListOrder(); });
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
    NameMaker(const TRules& rules, const TMetaTagExpander& expandTags) : m_rules(rules), m_expandTags(expandTags)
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
                tagSlashes = tagSlashes || (!name.isSharedWith(before) && name.count(u'/') > before.count(u'/'));
            }
        }
        const bool slashFromTag = tagSlashes && name.contains(u'/');
        entry.SetNewName(name, slashFromTag ? TNewNameSlashes::FromTagValue : TNewNameSlashes::AddressFolders);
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
TPreviewResult PreviewInOrder(TRenFiles& files, NameMaker& maker, const PreviewSettings& settings, EngineHost& host,
                              qsizetype& previewed)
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

/// Chunks of the list on several threads, each with its own copies of the rules; the
/// calling thread takes chunks too and alone talks to the host, between its entries.
/// The first error stops every thread and is raised here once they have ended.
class ParallelPreview
{
public:
    ParallelPreview(TRenFiles& files, const TRules& rules, const TMetaTagExpander& expandTags, EngineHost& host)
        : m_files(files), m_rules(rules), m_expandTags(expandTags), m_host(host),
          m_chunks((files.Count() + kChunk - 1) / kChunk)
    {
    }

    TPreviewResult Run(unsigned threads, qsizetype& previewed)
    {
        std::vector<std::thread> workers;
        for (unsigned i = 1; i < threads; ++i)
            workers.emplace_back([this] { work(false); });
        work(true);
        for (std::thread& worker : workers)
            worker.join();
        previewed = m_previewed.load();
        if (m_error)
            std::rethrow_exception(m_error);
        return m_stopped ? TPreviewResult::Stopped : TPreviewResult::Done;
    }

private:
    void work(bool callingThread)
    {
        try {
            std::optional<TRules> copies;
            if (!callingThread) {
                copies.emplace();
                for (const auto& rule : m_rules)
                    copies->push_back(CloneRule(*rule));
            }
            NameMaker maker(copies ? *copies : m_rules, m_expandTags);
            for (qsizetype chunk = m_next++; chunk < m_chunks && !m_halt; chunk = m_next++)
                giveChunk(chunk, maker, callingThread);
        } catch (...) {
            const std::lock_guard lock(m_errorMutex);
            if (!m_error)
                m_error = std::current_exception();
            m_halt = true;
        }
    }

    void giveChunk(qsizetype chunk, NameMaker& maker, bool callingThread)
    {
        const qsizetype end = std::min(m_files.Count(), (chunk + 1) * kChunk);
        for (qsizetype i = chunk * kChunk; i < end && !m_halt.load(std::memory_order_relaxed); ++i) {
            TRenFile* entry = m_files.Items(i);
            if (callingThread && !m_host.Progress(PreviewProgress(m_previewed.load(std::memory_order_relaxed),
                                                                  m_files.Count(), entry))) {
                m_stopped = true;
                m_halt = true;
                return;
            }
            maker.Give(*entry);
            m_previewed.fetch_add(1, std::memory_order_relaxed);
        }
    }

    TRenFiles& m_files;
    const TRules& m_rules;
    const TMetaTagExpander& m_expandTags;
    EngineHost& m_host;
    const qsizetype m_chunks;
    std::atomic<qsizetype> m_next{0};
    std::atomic<qsizetype> m_previewed{0};
    std::atomic<bool> m_halt{false};
    bool m_stopped = false; // written and read by the calling thread only
    std::mutex m_errorMutex;
    std::exception_ptr m_error;
};

unsigned PreviewThreads(const TRenFiles& files, const TRules& rules, const PreviewSettings& settings)
{
    if (settings.threads == 1 || settings.realTimeUpdate || DependsOnListOrder(rules)
        || files.Count() < kMinChunksForThreads * kChunk)
        return 1;
    const unsigned machine = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxPreviewThreads);
    return settings.threads > 1 ? std::min(unsigned(settings.threads), machine) : machine;
}

TPreviewResult ComputeNewNames(TRenFiles& files, const TRules& rules, const TMetaTagExpander& expandTags,
                               const PreviewSettings& settings, EngineHost& host, qsizetype& previewed)
{
    const unsigned threads = PreviewThreads(files, rules, settings);
    if (threads > 1)
        return ParallelPreview(files, rules, expandTags, host).Run(threads, previewed);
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
        host.Tell(TMessageKind::Error,
                  u"Предпросмотр был прерван из-за критической ошибки:\r\r%1"_s.arg(error.message()));
        outcome.result = TPreviewResult::Aborted;
        return outcome;
    }
    rules.clear();
    if (outcome.result == TPreviewResult::Stopped)
        return outcome;
    if (settings.validateOnPreview) {
        ValidateNewNames(files, TValidationReport::Quiet, host);
    } else {
        for (const auto& entry : files)
            entry->State = rsNone;
    }
    return outcome;
}

TTextPreview::TTextPreview(TRules rules) : m_rules(std::move(rules))
{
    PrepareAll(m_rules);
}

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
