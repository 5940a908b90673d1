// A long list on several threads gives every entry what one thread gives it, and a
// stop or an order-dependent rule keeps the pass honest about what it did.
#include "core/Preview.h"
#include "core/TRenFiles.h"
#include "metatags/MetaTagExpansion.h"
#include "rules/RuleRegistry.h"
#include "shared/LimitedChild.h"
#include "support/ScriptedHost.h"

#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEntries = 20000; // enough for several threads

// Latin and Cyrillic letters of both cases, digits, brackets, separators, dots and
// a tag now and then: what the rules below find work in.
QString RandomName(QRandomGenerator& random)
{
    static const QString units = u"aBcXyz АбвЁЖя0123456789 _-.,+()[]{}'%IMG"_s;
    QString name;
    const int length = 1 + int(random.bounded(40));
    for (int i = 0; i < length; ++i)
        name += units.at(random.bounded(units.size()));
    if (random.bounded(10) == 0)
        name.insert(random.bounded(name.size() + 1), u":File_FolderName:"_s);
    return name;
}

TRules MakeChain(const QStringList& specs)
{
    TRules rules;
    for (const QString& spec : specs) {
        const qsizetype colon = spec.indexOf(u':');
        std::unique_ptr<TRule> rule = FindRuleType(RuleRegistry(), spec.first(colon))->Create();
        if (!rule->SetConfig(spec.sliced(colon + 1)))
            qFatal("bad Config %s", qPrintable(spec));
        rules.push_back(std::move(rule));
    }
    return rules;
}

struct Result
{
    QString newName;
    TRenFileState state; // a "/" a tag brought in makes the name invalid
    bool operator==(const Result&) const = default;
};

std::vector<Result> PreviewAll(TRenFiles& files, const QStringList& chain, int threads)
{
    const MetaTagOptions options;
    const TMetaTagExpander expand = [&options](QString& name, const QString& path) {
        ExpandMetaTags(name, path, options);
    };
    ScriptedHost host;
    const TPreviewOutcome outcome =
        PreviewFiles(files, MakeChain(chain), expand,
                     PreviewSettings{.validateOnPreview = false, .threads = threads}, host);
    if (outcome.result != TPreviewResult::Done || outcome.previewed != files.Count())
        qFatal("preview did not finish");
    files.ValidateAll();
    std::vector<Result> results;
    for (const auto& entry : files)
        results.push_back({entry->GetNewName(), entry->State});
    return results;
}

} // namespace

class TestParallelPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameNamesAsOneThread_data();
    void sameNamesAsOneThread();
    void noThreadToSpareLeavesTheCallingThreadAlone();
    void stopEndsAtOnce();
};

void TestParallelPreview::sameNamesAsOneThread_data()
{
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("replace, clean up, regex, case, insert") << QStringList{
        u"Replace:TEXTWHAT:IMG;TEXTWITH:Фото/;WHICH:3;SKIPEXTENSION:1;CASESENSITIVE:0"_s,
        u"CleanUp:BRACKETSROUND:1;BRACKETSSQUARE:1;SPACESUNDERSCORE:1;SPACESDOT:1;SPACESFIX:1;SKIPEXTENSION:1"_s,
        u"RegEx:EXPRESSION:(\\d{2})(\\d+);REPLACE:$2-$1;CASESENSITIVE:0;SKIPEXTENSION:1"_s,
        u"Case:WHAT:3;SKIPEXTENSION:1;EXTENSIONALWAYSLOWERCASE:1;FORCECASE:1;FRAGMENTSTEXT:IMG"_s,
        u"Insert:TEXT::File_FolderName: [x];WHERE:3;SKIPEXTENSION:1"_s};
    QTest::newRow("serialize counts in list order") << QStringList{
        u"Insert:TEXT:x;WHERE:1"_s,
        u"Serialize:TYPE:1;WHERE:1;POSITION:1;INDEX:1;STEP:1;RESETIFFOLDERCHANGES:1;LENGTH:1;UNIQUE:1;PADTOLENGTH:1;PADTOLENGTHVALUE:5"_s};
    QTest::newRow("two counters, one reset by folder, one wrapping") << QStringList{
        u"Serialize:TYPE:1;WHERE:3;INDEX:-7;STEP:-3;RESETIFFOLDERCHANGES:1;PADTOLENGTH:1;PADTOLENGTHVALUE:4"_s,
        u"Case:WHAT:1"_s,
        u"Serialize:TYPE:1;WHERE:4;POSITION:3;INDEX:2147483000;STEP:1000;RESETIFFOLDERCHANGES:0"_s};
    QTest::newRow("delete, remove, strip, translit, extension") << QStringList{
        u"Delete:FROM:1;UNTIL:1;FROMPOSITION:2;UNTILCOUNT:3;RIGHTTOLEFT:1;SKIPEXTENSION:1"_s,
        u"Remove:TEXT:a;WHICH:3;SKIPEXTENSION:0;CASESENSITIVE:0"_s,
        u"Strip:CHECKDIGITS:1;CHECKBRACKETS:1;SKIPEXTENSION:1"_s,
        u"Translit:ALPHABET:Russian;DIRECTION:1;SKIPEXTENSION:1"_s, u"Extension:EXTENSION:txt;APPEND:1"_s};
}

void TestParallelPreview::sameNamesAsOneThread()
{
    QFETCH(QStringList, chain);
    QRandomGenerator random{quint32(QTest::currentDataTag()[0])};
    TRenFiles files;
    // Runs of one folder that cross the threads' chunks, and folders met again later.
    int run = 0;
    for (int i = 0; i < kEntries; ++i) {
        if (random.bounded(500) == 0)
            ++run;
        TRenFile* entry = files.AddFile(u"/data/folder%1/"_s.arg(run % 7), RandomName(random), ItemStat{});
        entry->Marked = random.bounded(8) != 0;
        entry->SetNewName(u"before"_s);
    }
    const std::vector<Result> oneThread = PreviewAll(files, chain, 1);
    for (const auto& entry : files)
        entry->SetNewName(u"before"_s);
    QVERIFY(PreviewAll(files, chain, 0) == oneThread);
    for (const auto& entry : files)
        entry->SetNewName(u"before"_s);
    QVERIFY(PreviewAll(files, chain, 3) == oneThread);
}

void TestParallelPreview::noThreadToSpareLeavesTheCallingThreadAlone()
{
    const QStringList chain = {u"Insert:TEXT:n;WHERE:1"_s, u"Case:WHAT:3;SKIPEXTENSION:1"_s};
    TRenFiles files;
    for (int i = 0; i < kEntries; ++i)
        files.AddFile(u"/data/"_s, u"file %1.TXT"_s.arg(i), ItemStat{});
    const std::vector<Result> oneThread = PreviewAll(files, chain, 1);
    const int code = LimitedChild::RunWithoutNewThreads([&] {
        for (const auto& entry : files)
            entry->SetNewName(u"before"_s);
        return PreviewAll(files, chain, 4) == oneThread ? 0 : 1;
    });
    if (code == LimitedChild::kNoLimit)
        QSKIP("no user here to limit to no new threads");
    QCOMPARE(code, 0);
}

/// Presses stop once enough entries are done, and checks it is asked from the calling thread only.
class StoppingHost final : public EngineHost
{
public:
    explicit StoppingHost(qsizetype stopAt) : m_stopAt(stopAt) {}
    void Tell(TMessageKind, const QString& text) override { told.append(text); }
    TAnswer Ask(TMessageKind, const QString&, TQuestionButtons) override { return TAnswer::Yes; }
    bool OnCallingThread() const { return std::this_thread::get_id() == m_thread; }

    QStringList told;
    bool fromOtherThread = false;
    bool wrongPass = false;

protected:
    void Report(const TPassProgress& progress) override
    {
        fromOtherThread = fromOtherThread || !OnCallingThread();
        wrongPass = wrongPass || progress.pass != TPassKind::Preview || progress.total != kEntries;
        if (progress.done >= m_stopAt)
            Stop().Request();
    }

private:
    const qsizetype m_stopAt;
    const std::thread::id m_thread = std::this_thread::get_id();
};

void TestParallelPreview::stopEndsAtOnce()
{
    constexpr qsizetype kStopAt = 500;
    for (const int threads : {1, 0}) {
        TRenFiles files;
        for (int i = 0; i < kEntries; ++i) {
            TRenFile* entry = files.AddFile(u"/data/"_s, u"%1"_s.arg(i), ItemStat{});
            entry->SetNewName(u"before"_s);
            entry->State = rsRenamed;
        }
        StoppingHost host(kStopAt);
        // The other threads wait in their first entry until the stop, so the calling
        // thread reaches it with a known count.
        const TMetaTagExpander holdOtherThreads = [&host](QString&, const QString&) {
            while (!host.OnCallingThread() && !host.Stop().Requested())
                std::this_thread::yield();
        };
        const TPreviewOutcome outcome =
            PreviewFiles(files, MakeChain({u"Insert:TEXT:n;WHERE:1"_s}), holdOtherThreads,
                         PreviewSettings{.validateOnPreview = true, .threads = threads}, host);
        QCOMPARE(outcome.result, TPreviewResult::Stopped);
        QVERIFY(!host.fromOtherThread);
        QVERIFY(!host.wrongPass);
        QVERIFY(host.told.isEmpty());
        // Every entry has its new name or the one it had, and the pass counted the first kind;
        // states stay, as no validation ran. Each other thread finishes the entry it was in.
        qsizetype renamed = 0;
        for (const auto& entry : files) {
            QCOMPARE(entry->State, rsRenamed);
            if (entry->GetNewName() != u"before"_s) {
                QCOMPARE(entry->GetNewName(), u"n"_s + entry->GetName());
                ++renamed;
            }
        }
        QCOMPARE(renamed, outcome.previewed);
        QVERIFY(outcome.previewed >= kStopAt && outcome.previewed <= kStopAt + 8);
        if (threads == 1) {
            QCOMPARE(outcome.previewed, kStopAt);
            QCOMPARE(files.Items(kStopAt - 1)->GetNewName(), u"n499"_s);
            QCOMPARE(files.Items(kStopAt)->GetNewName(), u"before"_s);
        }
    }
}

QTEST_GUILESS_MAIN(TestParallelPreview)
#include "TestParallelPreview.moc"
