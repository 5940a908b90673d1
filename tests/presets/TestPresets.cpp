#include "core/EngineHost.h"
#include "presets/TPresets.h"
#include "rules/RuleList.h"
#include "rules/RuleListText.h"
#include "rules/TRuleInsert.h"
#include "rules/TRulePascalScript.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Gives one fixed answer and counts the questions.
class FixedAnswer final : public EngineHost
{
public:
    explicit FixedAnswer(TAnswer answer) : m_answer(answer) {}
    void Tell(TMessageKind, const QString&) override {}
    TAnswer Ask(TMessageKind, const QString& text, TQuestionButtons) override
    {
        lastQuestion = text;
        ++questions;
        return m_answer;
    }
    int questions = 0;
    QString lastQuestion;

private:
    TAnswer m_answer;
};

void AddInsert(RuleList& list, const QString& text)
{
    TRuleInsert rule;
    rule.Text = text;
    list.AddRuleItem(&rule);
}

QString FirstText(RuleList& list) { return static_cast<TRuleInsert&>(*list.GetRules(false).front()).Text; }

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveAndLoadRoundTrip();
    void replacingAPresetAsks();
    void defaultPresetNeverAsksNorBecomesCurrent();
    void listsOnlyPresetFiles();
    void importNeverReplaces();
    void importAsksAboutOutsideScriptsBeforeCopying();
    void loadingAMissingPresetDoesNothing();
};

void TestPresets::saveAndLoadRoundTrip()
{
    QTemporaryDir dir;
    TPresets presets(dir.path() + u"/new/Presets/"_s);
    RuleList list;
    AddInsert(list, u"a;b=c%"_s);
    list.SetRuleEnabled(0, false);
    FixedAnswer host(TAnswer::Yes);
    QVERIFY(presets.SavePreset(u"mine"_s, list, host));
    QCOMPARE(presets.CurrentPresetName(), u"mine"_s);
    QVERIFY(WideFileExists(dir.path() + u"/new/Presets/mine.mvp"_s));

    RuleList loaded;
    TPresets fresh(presets.PresetsFolder());
    QVERIFY(fresh.LoadPreset(u"mine"_s, TPresetArgument::Name, loaded));
    QCOMPARE(loaded.Count(), 1);
    QVERIFY(loaded.Item(0).Enabled); // a preset keeps no enabled states
    QCOMPARE(loaded.Item(0).Config, list.Item(0).Config);
    QCOMPARE(fresh.CurrentPresetName(), u"mine"_s);

    TPresets byPath(dir.path() + u"/elsewhere/"_s);
    QVERIFY(byPath.LoadPreset(presets.PresetFileName(u"mine"_s), TPresetArgument::Path, loaded));
    QCOMPARE(byPath.CurrentPresetName(), u"mine"_s);
}

void TestPresets::replacingAPresetAsks()
{
    QTemporaryDir dir;
    TPresets presets(dir.path() + u'/');
    RuleList list;
    AddInsert(list, u"first"_s);
    FixedAnswer yes(TAnswer::Yes);
    presets.SavePreset(u"p"_s, list, yes);
    QCOMPARE(yes.questions, 0);

    RuleList other;
    AddInsert(other, u"second"_s);
    TPresets later(presets.PresetsFolder());
    for (const TAnswer answer : {TAnswer::No, TAnswer::Cancel}) {
        FixedAnswer declining(answer);
        QVERIFY(!later.SavePreset(u"p"_s, other, declining));
        QCOMPARE(declining.lastQuestion, u"Файл с таким именем уже существует!\rЗаменить его?"_s);
        QVERIFY(later.CurrentPresetName().isEmpty());
    }
    later.LoadPreset(u"p"_s, TPresetArgument::Name, list);
    QCOMPARE(FirstText(list), u"first"_s);

    QVERIFY(later.SavePreset(u"p"_s, other, yes));
    later.LoadPreset(u"p"_s, TPresetArgument::Name, list);
    QCOMPARE(FirstText(list), u"second"_s);
}

void TestPresets::defaultPresetNeverAsksNorBecomesCurrent()
{
    QTemporaryDir dir;
    TPresets presets(dir.path() + u'/');
    RuleList list;
    AddInsert(list, u"d"_s);
    FixedAnswer host(TAnswer::No);
    QVERIFY(presets.SavePreset(u"[default]"_s, list, host));
    QVERIFY(presets.SavePreset(u"[DEFAULT]"_s, list, host));
    QCOMPARE(host.questions, 0);
    QVERIFY(presets.CurrentPresetName().isEmpty());

    RuleList loaded;
    presets.LoadDefaultPreset(false, loaded);
    QCOMPARE(loaded.Count(), 0);
    presets.LoadDefaultPreset(true, loaded);
    QCOMPARE(loaded.Count(), 1);
    QVERIFY(presets.CurrentPresetName().isEmpty());

    // A named preset loaded first wins over the default one.
    presets.SavePreset(u"named"_s, list, host);
    RuleList untouched;
    presets.LoadDefaultPreset(true, untouched);
    QCOMPARE(untouched.Count(), 0);
}

void TestPresets::listsOnlyPresetFiles()
{
    QTemporaryDir dir;
    QVERIFY(TPresets(dir.path() + u"/none/"_s).ListPresets().isEmpty());
    for (int i = 11; i >= 1; --i)
        FileWriteContent(dir.path() + u"/preset "_s + QString::number(i) + u".mvp"_s, "");
    FileWriteContent(dir.path() + u"/Preset 1.mvp"_s, "");
    FileWriteContent(dir.path() + u"/notes.txt"_s, "");
    FileWriteContent(dir.path() + u"/upper.MVP"_s, ""); // a name that LoadPreset cannot find
    TPresets presets(dir.path() + u'/');
    const QStringList names = presets.ListPresets();
    // Name order, as a folder lists them: case folded first, digits one by one.
    QCOMPARE(names, (QStringList{u"Preset 1"_s, u"preset 1"_s, u"preset 10"_s, u"preset 11"_s, u"preset 2"_s,
                                 u"preset 3"_s, u"preset 4"_s, u"preset 5"_s, u"preset 6"_s, u"preset 7"_s,
                                 u"preset 8"_s, u"preset 9"_s}));
    RuleList loaded;
    for (const QString& name : names)
        QVERIFY(presets.LoadPreset(name, TPresetArgument::Name, loaded));
}

void TestPresets::importNeverReplaces()
{
    QTemporaryDir dir;
    WideForceDirectories(dir.path() + u"/one"_s);
    WideForceDirectories(dir.path() + u"/two"_s);
    FileWriteContent(dir.path() + u"/one/list.txt"_s, "first");
    FileWriteContent(dir.path() + u"/two/list.mvp"_s, "second");
    TPresets presets(dir.path() + u"/Presets/"_s);
    QVERIFY(presets.ImportPreset(dir.path() + u"/one/list.txt"_s));
    QVERIFY(!presets.ImportPreset(dir.path() + u"/two/list.mvp"_s));
    QVERIFY(!presets.ImportPreset(dir.path() + u"/missing.mvp"_s));
    QVERIFY(!presets.ImportPreset(u"/proc/self/mem"_s)); // opens, but every read fails
    QCOMPARE(FileReadContent(presets.PresetFileName(u"list"_s)), "first");
    QCOMPARE(presets.ListPresets(), QStringList{u"list"_s}); // no temporary left behind
}

void TestPresets::importAsksAboutOutsideScriptsBeforeCopying()
{
    QTemporaryDir dir;
    TRules rules;
    rules.push_back(std::make_unique<TRuleInsert>());
    QVERIFY(SaveRulesToFile(rules, dir.path() + u"/plain.mvp"_s));
    rules.push_back(std::make_unique<TRulePascalScript>());
    QVERIFY(SaveRulesToFile(rules, dir.path() + u"/refused.mvp"_s));
    QVERIFY(SaveRulesToFile(rules, dir.path() + u"/allowed.txt"_s));
    FileWriteContent(dir.path() + u"/allowed.txt"_s, FileReadContent(dir.path() + u"/allowed.txt"_s) + "\n");

    TPresets presets(dir.path() + u"/Presets/"_s);
    std::vector<TOutsideScripts> asked;
    QStringList listedWhenAsked;
    presets.SetScriptGate([&](const TOutsideScripts& outside) {
        asked.push_back(outside);
        listedWhenAsked += presets.ListPresets();
        return outside.fileName.endsWith(u".txt"_s) ? TScriptVerdict::Allow : TScriptVerdict::DisableScripts;
    });
    QVERIFY(presets.ImportPreset(dir.path() + u"/plain.mvp"_s));
    QVERIFY(!presets.ImportPreset(dir.path() + u"/refused.mvp"_s));
    QVERIFY(presets.ImportPreset(dir.path() + u"/allowed.txt"_s));

    QCOMPARE(asked.size(), size_t(2));
    QCOMPARE(asked[0].scripts.size(), size_t(1));
    QCOMPARE(asked[0].scripts[0].row, 1);
    QCOMPARE(asked[0].scripts[0].source, TRulePascalScript::kDefaultSource);
    QCOMPARE(asked[0].contentHash, PresetContentHash(FileReadContent(dir.path() + u"/refused.mvp"_s)));
    QVERIFY(asked[0].contentHash != asked[1].contentHash);
    QCOMPARE(listedWhenAsked, (QStringList{u"plain"_s, u"plain"_s})); // nothing copied before the answer
    QCOMPARE(presets.ListPresets(), (QStringList{u"allowed"_s, u"plain"_s}));
    // What the folder holds is the user's own: loading it asks nothing.
    RuleList list;
    QVERIFY(presets.LoadPreset(presets.PresetFileName(u"allowed"_s), TPresetArgument::Path, list));
    QCOMPARE(asked.size(), size_t(2));
    QVERIFY(list.Item(1).Enabled);
}

void TestPresets::loadingAMissingPresetDoesNothing()
{
    QTemporaryDir dir;
    TPresets presets(dir.path() + u'/');
    RuleList list;
    AddInsert(list, u"kept"_s);
    QVERIFY(!presets.LoadPreset(u"gone"_s, TPresetArgument::Name, list));
    QVERIFY(!presets.LoadPreset(dir.path() + u"/gone.mvp"_s, TPresetArgument::Path, list));
    // Wildcards are part of the name, never a pattern that finds another preset.
    FileWriteContent(presets.PresetFileName(u"other"_s), "");
    QVERIFY(!presets.LoadPreset(u"ot*"_s, TPresetArgument::Name, list));
    QVERIFY(!presets.LoadPreset(u"?ther"_s, TPresetArgument::Name, list));
    QCOMPARE(list.Count(), 1);
    QVERIFY(presets.CurrentPresetName().isEmpty());
}

QTEST_GUILESS_MAIN(TestPresets)
#include "TestPresets.moc"
