#include "core/Preview.h"
#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "metatags/MetaTagExpansion.h"
#include "rules/RuleListText.h"
#include "rules/TRuleInsert.h"
#include "rules/TRuleReplace.h"
#include "support/ScriptedHost.h"
#include "util/MorvaneError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<TRule> Insert(const QString& text, TRuleInsert::Place where)
{
    auto rule = std::make_unique<TRuleInsert>();
    rule->Text = text;
    rule->Where = where;
    return rule;
}

std::unique_ptr<TRule> Replace(const QString& what, const QString& with)
{
    auto rule = std::make_unique<TRuleReplace>();
    rule->TextWhat = what;
    rule->TextWith = with;
    return rule;
}

TRules Chain(std::unique_ptr<TRule> a, std::unique_ptr<TRule> b = nullptr)
{
    TRules rules;
    rules.push_back(std::move(a));
    if (b)
        rules.push_back(std::move(b));
    return rules;
}

const PreviewSettings kNoValidation{.validateOnPreview = false, .realTimeUpdate = false};

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutRulesNamesStayAndUnmarkedEmpty();
    void rulesRunInOrderOnTheNameOnly();
    void tagsAreExpandedAfterEveryRule();
    void presetsWrittenBeforeTagFallbacksKeepTheirMeaning();
    void slashOfATagValueIsNoSeparator_data();
    void slashOfATagValueIsNoSeparator();
    void errorKeepsWhatWasComputed();
    void validatesOrClearsStates();
    void realTimeUpdateReportsEachMarkedEntry();
};

void TestPreview::withoutRulesNamesStayAndUnmarkedEmpty()
{
    TRenFiles files;
    files.AddFile(u"/x/a.txt"_s)->State = rsRenamed;
    TRenFile* unmarked = files.AddFile(u"/x/b.txt"_s);
    unmarked->Marked = false;
    unmarked->SetNewName(u"old"_s);
    ScriptedHost host;
    QCOMPARE(PreviewFiles(files, TRules(), {}, kNoValidation, host).result, TPreviewResult::Done);
    QCOMPARE(files.Items(0)->GetNewName(), u"a.txt"_s);
    QVERIFY(unmarked->GetNewName().isEmpty());
    QCOMPARE(files.Items(0)->State, rsNone);
    QVERIFY(host.messages.isEmpty());
}

void TestPreview::rulesRunInOrderOnTheNameOnly()
{
    TRenFiles files;
    files.AddFile(u"/music/a b.mp3"_s);
    ScriptedHost host;
    PreviewFiles(files, Chain(Replace(u" "_s, u"_"_s), Insert(u"x y"_s, TRuleInsert::Place::Prefix)), {},
                 kNoValidation, host);
    QCOMPARE(files.Items(0)->GetNewName(), u"x ya_b.mp3"_s);
}

void TestPreview::tagsAreExpandedAfterEveryRule()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a.txt"_s, "12345"));
    const TMetaTagExpander expand = [](QString& name, const QString& path) {
        ExpandMetaTags(name, path, MetaTagOptions{});
    };
    ScriptedHost host;
    // The Replace looks for the tag the Insert wrote, but it is a number by then.
    PreviewFiles(files,
                 Chain(Insert(u":File_SizeBytes:-"_s, TRuleInsert::Place::Prefix),
                       Replace(u":File_SizeBytes:"_s, u"tag"_s)),
                 expand, kNoValidation, host);
    QCOMPARE(files.Items(0)->GetNewName(), u"5-a.txt"_s);
}

// Rules as a preset file held them before tags had fallbacks: a "?" beside a tag and Replace's
// "*|*" lists inside delimiters mean what they meant then.
void TestPreview::presetsWrittenBeforeTagFallbacksKeepTheirMeaning()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a_b_x.txt"_s, QByteArray(5000, 'z')));
    const QByteArray preset =
        "[Rule0]\r\nName=Replace\r\nConfig=TEXTWHAT:a%2A%7C%2Ab;TEXTWITH:%3AFile_SizeKB%3A%3F%2A%7C%2A"
        "%3AFile_SizeBytes%3A;WHICH:2;SKIPEXTENSION:1;CASESENSITIVE:0\r\n\r\n"
        "[Rule1]\r\nName=Replace\r\nConfig=TEXTWHAT:x;TEXTWITH:%3AFile_SizeKB%2A%7C%2AFile_SizeMB%3A;WHICH:2;"
        "SKIPEXTENSION:1;CASESENSITIVE:0\r\n\r\n";
    TRules rules = LoadRulesFromText(preset);
    QCOMPARE(rules.size(), size_t(2));
    const TMetaTagExpander expand = [](QString& name, const QString& path) {
        ExpandMetaTags(name, path, MetaTagOptions{});
    };
    ScriptedHost host;
    PreviewFiles(files, std::move(rules), expand, kNoValidation, host);
    QCOMPARE(files.Items(0)->GetNewName(), u"4?_5000_:File_SizeKB*|*File_SizeMB:.txt"_s);
}

void TestPreview::slashOfATagValueIsNoSeparator_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("insert"); // typed before the tag
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("state");

    QTest::newRow("title with a slash")
        << QByteArray("AC/DC") << QString() << u"AC/DC a.html"_s << int(rsInvalidName);
    QTest::newRow("title climbing out")
        << QByteArray("../../x") << QString() << u"../../x a.html"_s << int(rsInvalidName);
    QTest::newRow("folder typed in the rule")
        << QByteArray("ACDC") << u"sub/"_s << u"sub/ACDC a.html"_s << int(rsValid);
}

// A tag value is data read from a file: its "/" never addresses a folder, so the name
// is invalid and no rename moves the file (folders the user typed still count).
void TestPreview::slashOfATagValueIsNoSeparator()
{
    QFETCH(QByteArray, title);
    QFETCH(QString, insert);
    QFETCH(QString, newName);
    QFETCH(int, state);

    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* entry =
        files.AddFile(MakeFile(dir.path(), u"a.html"_s, "<html><title>" + title + "</title></html>"));
    const TMetaTagExpander expand = [](QString& name, const QString& path) {
        ExpandMetaTags(name, path, MetaTagOptions{});
    };
    TRules rules = Chain(Insert(insert + u":HTML_Title: "_s, TRuleInsert::Place::Prefix));
    ScriptedHost host;
    PreviewFiles(files, std::move(rules), expand, PreviewSettings{}, host);
    QCOMPARE(entry->GetNewName(), newName);
    QCOMPARE(int(entry->State), state);

    const TRenameOutcome outcome = RenameFiles(files, RenameSettings{.overwriteWithNewName = true}, host);
    QCOMPARE(outcome.renamed, state == rsValid ? 1 : 0);
    QVERIFY(host.questions.isEmpty());
    const QString left = state == rsValid ? u"sub"_s : u"a.html"_s;
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{left});
    // A name typed by the user addresses folders again.
    entry->SetNewName(u"AC/DC.html"_s);
    QVERIFY(entry->ValidateNewName(entry->GetNewName()));
}

void TestPreview::errorKeepsWhatWasComputed()
{
    TRenFiles files;
    for (const QString& name : {u"1"_s, u"2"_s, u"skipped"_s, u"3"_s, u"4"_s}) {
        TRenFile* entry = files.AddFile(u"/x/"_s + name);
        entry->SetNewName(u"old"_s);
        entry->State = rsRenamed;
    }
    files.Items(2)->Marked = false;
    int calls = 0;
    const TMetaTagExpander failOnThird = [&calls](QString&, const QString&) {
        if (++calls == 3)
            throw MorvaneError(u"broken tag"_s);
    };
    ScriptedHost host;
    const PreviewSettings validate{.validateOnPreview = true, .realTimeUpdate = false};
    QCOMPARE(
        PreviewFiles(files, Chain(Insert(u"n"_s, TRuleInsert::Place::Prefix)), failOnThird, validate, host)
            .result,
        TPreviewResult::Aborted);
    QCOMPARE(host.messages,
             QStringList{u"Предпросмотр был прерван из-за критической ошибки:\r\rbroken tag"_s});
    QCOMPARE(host.messageKinds.first(), TMessageKind::Error);
    QCOMPARE(files.Items(0)->GetNewName(), u"n1"_s);
    QCOMPARE(files.Items(1)->GetNewName(), u"n2"_s);
    QVERIFY(files.Items(2)->GetNewName().isEmpty());
    QCOMPARE(files.Items(3)->GetNewName(), u"old"_s);
    QCOMPARE(files.Items(4)->GetNewName(), u"old"_s);
    QVERIFY(std::all_of(files.begin(), files.end(), [](const auto& e) { return e->State == rsRenamed; }));
}

void TestPreview::validatesOrClearsStates()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a"_s));
    files.AddFile(MakeFile(dir.path(), u"b"_s));
    ScriptedHost host;
    const PreviewSettings validate{.validateOnPreview = true, .realTimeUpdate = false};
    PreviewFiles(files, Chain(Replace(u"a"_s, u"b"_s)), {}, validate, host);
    QCOMPARE(files.Items(0)->State, rsTargetExists);
    QCOMPARE(files.Items(1)->State, rsValid);
    QCOMPARE(host.messages,
             QStringList{u"Внимание, найдено 1 неверное(ных) имя(ени,ен)!\r1 уже существуют."_s});
}

void TestPreview::realTimeUpdateReportsEachMarkedEntry()
{
    ScriptedHost host;
    TRenFiles files;
    files.AddFile(u"/x/a"_s);
    files.AddFile(u"/x/b"_s)->Marked = false;
    files.AddFile(u"/x/c"_s);
    PreviewFiles(files, Chain(Insert(u"-"_s, TRuleInsert::Place::Prefix)), {},
                 PreviewSettings{.validateOnPreview = false, .realTimeUpdate = true}, host);
    QCOMPARE(host.previewed, (QStringList{u"-a"_s, u"-c"_s}));

    // A command run while the window handles its events may empty the list.
    host.previewed.clear();
    host.onPreviewed = [&files] { files.Clear(); };
    QCOMPARE(PreviewFiles(files, Chain(Insert(u"-"_s, TRuleInsert::Place::Prefix)), {},
                          PreviewSettings{.validateOnPreview = true, .realTimeUpdate = true}, host)
                 .result,
             TPreviewResult::Done);
    QCOMPARE(host.previewed, QStringList{u"-a"_s});
    QCOMPARE(files.Count(), 0);
}

QTEST_GUILESS_MAIN(TestPreview)
#include "TestPreview.moc"
