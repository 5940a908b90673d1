#include "rules/RuleRegistry.h"
#include "rules/TRuleCase.h"
#include "rules/TRuleCleanUp.h"
#include "rules/TRuleDelete.h"
#include "rules/TRuleExtension.h"
#include "rules/TRuleInsert.h"
#include "rules/TRulePascalScript.h"
#include "rules/TRuleRegEx.h"
#include "rules/TRuleRemove.h"
#include "rules/TRuleReplace.h"
#include "rules/TRuleSerialize.h"
#include "rules/TRuleStrip.h"
#include "rules/TRuleTranslit.h"
#include "rules/TRuleUserInput.h"
#include "ui/frames/RuleFrames.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using SetUp = void (*)(TRule&);
Q_DECLARE_METATYPE(SetUp)

namespace {

template <class Rule, class Change>
SetUp as(Change)
{
    return [](TRule& rule) { Change{}(static_cast<Rule&>(rule)); };
}

// KEY -> value of a Config string.
QMap<QString, QString> configItems(const QString& config)
{
    QMap<QString, QString> items;
    for (const QString& item : config.split(u';'))
        items.insert(item.section(u':', 0, 0), item.section(u':', 1));
    return items;
}

} // namespace

class TestRuleFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyRuleTypeHasItsFrameInRegistryOrder();
    void aFreshFrameShowsTheRuleDefaults();
    void ruleToFrameToRuleKeepsEverySetting_data();
    void ruleToFrameToRuleKeepsEverySetting();

private:
    QTemporaryDir m_home;
};

void TestRuleFrames::initTestCase()
{
    // The alphabet and script frames list folders of the user's data.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
}

void TestRuleFrames::everyRuleTypeHasItsFrameInRegistryOrder()
{
    const TRules& registry = RuleRegistry();
    QCOMPARE(ruleFrameTypes().size(), registry.size());
    for (size_t index = 0; index < registry.size(); ++index) {
        QCOMPARE(ruleFrameTypes()[index].ruleName, QStringView(registry[index]->Name));
        QVERIFY2(createRuleFrame(*registry[index]) != nullptr, qPrintable(registry[index]->Name));
    }
}

void TestRuleFrames::aFreshFrameShowsTheRuleDefaults()
{
    for (const auto& prototype : RuleRegistry()) {
        const std::unique_ptr<TRule> fresh = prototype->Create();
        const QString defaults = fresh->GetConfig();
        std::unique_ptr<TFrame_Rule> frame = createRuleFrame(*fresh);
        frame->ReadFromFrame(*fresh);
        QCOMPARE(fresh->GetConfig(), defaults);
    }
}

void TestRuleFrames::ruleToFrameToRuleKeepsEverySetting_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<SetUp>("setUp");
    // Rows named "every field" change every setting away from its default.
    QTest::addColumn<bool>("everyField");

    QTest::newRow("Insert, every field") << u"Insert"_s << as<TRuleInsert>([](TRuleInsert& r) {
        r.Text = u"x :File_SizeKB:"_s;
        r.Where = TRuleInsert::Place::AfterText;
        r.Position = 17;
        r.InsertAfterText = u"после"_s;
        r.InsertBeforeText = u"b"_s;
    }) << true;
    QTest::newRow("Insert as suffix before the extension")
        << u"Insert"_s
        << as<TRuleInsert>([](TRuleInsert& r) { r.Where = TRuleInsert::Place::SuffixBeforeExtension; })
        << false;
    QTest::newRow("Insert as suffix after the extension")
        << u"Insert"_s
        << as<TRuleInsert>([](TRuleInsert& r) { r.Where = TRuleInsert::Place::SuffixAfterExtension; })
        << false;
    QTest::newRow("Insert with no place")
        << u"Insert"_s << as<TRuleInsert>([](TRuleInsert& r) { r.Where = TRuleInsert::Place::None; })
        << false;
    QTest::newRow("Delete, every field") << u"Delete"_s << as<TRuleDelete>([](TRuleDelete& r) {
        r.From = TRuleDelete::Start::Delimiter;
        r.Until = TRuleDelete::End::Delimiter;
        r.FromPosition = 5;
        r.FromDelimiter = u"["_s;
        r.UntilCount = 7;
        r.UntilDelimiter = u"]"_s;
        r.RightToLeft = true;
        r.SkipExtension = false;
    }) << true;
    QTest::newRow("Delete keeps loaded delimiters longer than typing allows")
        << u"Delete"_s << as<TRuleDelete>([](TRuleDelete& r) {
               r.From = TRuleDelete::Start::Delimiter;
               r.Until = TRuleDelete::End::Delimiter;
               r.FromDelimiter = QString(300, u'a');
               r.UntilDelimiter = QString(261, u'b');
           })
        << false;
    QTest::newRow("Delete until the end")
        << u"Delete"_s << as<TRuleDelete>([](TRuleDelete& r) { r.Until = TRuleDelete::End::TheEnd; })
        << false;
    QTest::newRow("Remove, every field") << u"Remove"_s << as<TRuleRemove>([](TRuleRemove& r) {
        r.Text = u"a*|*b"_s;
        r.Which = TOccurrences::First;
        r.SkipExtension = false;
        r.CaseSensitive = true;
    }) << true;
    QTest::newRow("Replace, every field") << u"Replace"_s << as<TRuleReplace>([](TRuleReplace& r) {
        r.TextWhat = u"_*|*-"_s;
        r.TextWith = u" *|*:File_SizeKB:"_s;
        r.Which = TOccurrences::Last;
        r.SkipExtension = false;
        r.CaseSensitive = true;
    }) << true;
    QTest::newRow("Extension, every field") << u"Extension"_s << as<TRuleExtension>([](TRuleExtension& r) {
        r.Extension = u"jpg"_s;
        r.Append = true;
    }) << true;
    QTest::newRow("Strip, every field") << u"Strip"_s << as<TRuleStrip>([](TRuleStrip& r) {
        r.CheckDigits = r.CheckSymbols = r.CheckBrackets = r.CheckUserDefined = true;
        r.TextUserDefined = u"xY"_s;
        r.SkipExtension = false;
    }) << true;
    QTest::newRow("Case, every field") << u"Case"_s << as<TRuleCase>([](TRuleCase& r) {
        r.What = TRuleCase::Style::InvertCase;
        r.SkipExtension = false;
        r.ExtensionAlwaysLowerCase = true;
        r.ForceCase = true;
        r.FragmentsText = u"CD DVD"_s;
    }) << true;
    QTest::newRow("Case with no style")
        << u"Case"_s << as<TRuleCase>([](TRuleCase& r) { r.What = TRuleCase::Style::None; }) << false;
    QTest::newRow("Serialize, every field") << u"Serialize"_s << as<TRuleSerialize>([](TRuleSerialize& r) {
        r.Type = TRuleSerialize::SerializeType::Random;
        r.Where = TRuleSerialize::SerializeWhere::AtPosition;
        r.Position = 9;
        r.Index = 123456789;
        r.Step = -3;
        r.ResetIfFolderChanges = true;
        r.Length = 7;
        r.Unique = false;
        r.PadToLength = true;
        r.PadToLengthValue = 5;
    }) << true;
    QTest::newRow("Serialize at the limits of its fields")
        << u"Serialize"_s << as<TRuleSerialize>([](TRuleSerialize& r) {
               r.Index = 999999999;
               r.Step = -99999999;
               r.Length = 260;
               r.Position = 260;
               r.PadToLengthValue = 260;
           })
        << false;
    QTest::newRow("Serialize as suffix before the extension")
        << u"Serialize"_s << as<TRuleSerialize>([](TRuleSerialize& r) {
               r.Where = TRuleSerialize::SerializeWhere::SuffixBeforeExtension;
           })
        << false;
    QTest::newRow("Serialize with no type") << u"Serialize"_s << as<TRuleSerialize>([](TRuleSerialize& r) {
        r.Type = TRuleSerialize::SerializeType::None;
    }) << false;
    QTest::newRow("CleanUp, every field") << u"CleanUp"_s << as<TRuleCleanUp>([](TRuleCleanUp& r) {
        r.BracketsRound = r.BracketsSquare = r.BracketsCurvy = true;
        r.SpacesDot = r.SpacesComma = r.SpacesUnderscore = r.SpacesPlus = r.SpacesWeb = true;
        r.SpacesSkipVersions = true;
        r.SpacesFix = false;
        r.SkipExtension = false;
    }) << true;
    QTest::newRow("Translit, every field") << u"Translit"_s << as<TRuleTranslit>([](TRuleTranslit& r) {
        r.Alphabet = u"ж=zh\r\nа=a\r\n\r\nб=b"_s;
        r.Direction = TRuleTranslit::TranslitDirection::Backward;
        r.SkipExtension = false;
    }) << true;
    QTest::newRow("RegEx, every field") << u"RegEx"_s << as<TRuleRegEx>([](TRuleRegEx& r) {
        r.Expression = u"(\\d+)-(\\d+)"_s;
        r.Replace = u"$2-$1"_s;
        r.CaseSensitive = true;
        r.SkipExtension = false;
    }) << true;
    QTest::newRow("PascalScript, every field")
        << u"PascalScript"_s << as<TRulePascalScript>([](TRulePascalScript& r) {
               r.Source = u"var I: Integer;\r\nbegin\r\n  FileName := WideUpperCase(FileName);\r\nend."_s;
           })
        << true;
    QTest::newRow("UserInput, every field") << u"UserInput"_s << as<TRuleUserInput>([](TRuleUserInput& r) {
        r.Items = {u"один"_s, QString(), u"two.txt"_s};
        r.LeaveOriginalExtension = true;
    }) << true;
    QTest::newRow("UserInput ending in an empty name")
        << u"UserInput"_s << as<TRuleUserInput>([](TRuleUserInput& r) {
               r.Items = {u"a"_s, QString()};
           })
        << false;
    QTest::newRow("UserInput with one empty name")
        << u"UserInput"_s << as<TRuleUserInput>([](TRuleUserInput& r) { r.Items = {QString()}; }) << false;
    // Texts as the rules may hold them: a no-break space and a line separator are characters
    // of a name, not spaces or line breaks; a long text is not cut.
    QTest::newRow("Translit with a no-break space")
        << u"Translit"_s
        << as<TRuleTranslit>([](TRuleTranslit& r) { r.Alphabet = u"\u00A0=_\r\nа\u2028=a"_s; }) << false;
    QTest::newRow("PascalScript with a no-break space")
        << u"PascalScript"_s
        << as<TRulePascalScript>([](TRulePascalScript& r) { r.Source = u"begin\r\n  // a\u00A0b\r\nend."_s; })
        << false;
    QTest::newRow("UserInput with a no-break space")
        << u"UserInput"_s << as<TRuleUserInput>([](TRuleUserInput& r) {
               r.Items = {u"a\u00A0b"_s, u"c\u2028d"_s};
           })
        << false;
    QTest::newRow("Insert with a long text") << u"Insert"_s << as<TRuleInsert>([](TRuleInsert& r) {
        r.Text = QString(40000, u'x');
        r.InsertAfterText = QString(40000, u'y');
    }) << false;
}

void TestRuleFrames::ruleToFrameToRuleKeepsEverySetting()
{
    QFETCH(QString, type);
    QFETCH(SetUp, setUp);
    QFETCH(bool, everyField);

    TRule* prototype = FindRuleType(RuleRegistry(), type);
    QVERIFY(prototype);
    const std::unique_ptr<TRule> rule = prototype->Create();
    const QString defaults = rule->GetConfig();
    setUp(*rule);
    const QString settings = rule->GetConfig();
    if (everyField) {
        const QMap<QString, QString> defaultItems = configItems(defaults);
        const QMap<QString, QString> items = configItems(settings);
        for (auto item = items.begin(); item != items.end(); ++item)
            QVERIFY2(defaultItems.value(item.key()) != item.value(), qPrintable(item.key()));
    }

    std::unique_ptr<TFrame_Rule> frame = createRuleFrame(*rule);
    frame->WriteToFrame(*rule);
    const std::unique_ptr<TRule> readBack = rule->Create();
    frame->ReadFromFrame(*readBack);
    QCOMPARE(readBack->GetConfig(), settings);
}

QTEST_MAIN(TestRuleFrames)
#include "TestRuleFrames.moc"
