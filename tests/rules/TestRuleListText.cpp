#include "rules/RuleListText.h"

#include "rules/ConfigStrings.h"
#include "rules/RuleList.h"
#include "rules/RuleRegistry.h"
#include "rules/TRuleExtension.h"
#include "rules/TRuleInsert.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every value of a type's default Config changed: flags flipped, numbers moved,
// texts replaced by one that needs every kind of escape. Works for any type.
QString changedConfig(const QString& defaults)
{
    QStringList items = defaults.split(u';');
    for (QString& item : items) {
        const qsizetype colon = item.indexOf(u':');
        const QString key = item.left(colon);
        const QString value = DecodeConfigValue(item.mid(colon + 1));
        QString changed;
        if (value == u"0" || value == u"1")
            changed = value == u"0" ? u"1"_s : u"0"_s;
        else if (bool isNumber = false; value.toInt(&isNumber), isNumber)
            changed = QString::number(value.toInt() + 1);
        else
            changed = u"a b;c:d%e*|*ж \"q\""_s;
        item = key + u':' + EncodeConfigValue(changed);
    }
    return items.join(u';');
}

} // namespace

class TestRuleListText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savesOneSectionPerRule();
    void savesAnEmptyListAsAnEmptyFile();
    void failsWhenTheFileCannotBeWritten();
    void loadsSectionsInFileOrder();
    void loadsNothingFromTextThatIsNotIni();
    void repeatedSectionNamesReadTheFirst();
    void roundTripKeepsEveryType();
    void disabledRowsComeBackEnabled();

private:
    QTemporaryDir m_dir;
};

void TestRuleListText::savesOneSectionPerRule()
{
    TRules rules;
    rules.push_back(std::make_unique<TRuleInsert>());
    rules.push_back(std::make_unique<TRuleExtension>());
    rules.push_back(std::make_unique<TRuleInsert>());
    static_cast<TRuleInsert&>(*rules[2]).Text = u"a b"_s;
    const QString path = m_dir.filePath(u"three.mvp"_s);
    writeAll(path, "old content that must go\r\n");

    QVERIFY(SaveRulesToFile(rules, path));
    QCOMPARE(
        readAll(path),
        "[Rule0]\r\nName=Insert\r\nConfig=TEXT:;WHERE:1;POSITION:1;INSERTAFTERTEXT:;INSERTBEFORETEXT:\r\n\r\n"
        "[Rule1]\r\nName=Extension\r\nConfig=EXTENSION:;APPEND:0\r\n\r\n"
        "[Rule2]\r\nName=Insert\r\nConfig=TEXT:a+b;WHERE:1;POSITION:1;INSERTAFTERTEXT:;INSERTBEFORETEXT:"
        "\r\n\r\n");
}

void TestRuleListText::savesAnEmptyListAsAnEmptyFile()
{
    const QString path = m_dir.filePath(u"empty.mvp"_s);
    writeAll(path, "[Rule0]\r\nName=Insert\r\n");
    QVERIFY(SaveRulesToFile(TRules(), path));
    QCOMPARE(readAll(path), QByteArray());
    QVERIFY(LoadRulesFromFile(path).empty());
}

void TestRuleListText::failsWhenTheFileCannotBeWritten()
{
    TRules rules;
    rules.push_back(std::make_unique<TRuleInsert>());
    QVERIFY(!SaveRulesToFile(rules, m_dir.filePath(u"no/such/folder/x.mvp"_s)));
}

void TestRuleListText::loadsSectionsInFileOrder()
{
    const QString path = m_dir.filePath(u"order.mvp"_s);
    writeAll(path, "; a comment\r\nName=before any section\r\n"
                   "[X]\r\nName=extension\r\nConfig=  EXTENSION:png;APPEND:1  \r\n"
                   "[Rule7]\r\nName=NoSuchRule\r\nConfig=TEXT:a\r\n"
                   "[abc]\r\nConfig=TEXT:b\r\n"
                   "[Rule0]\n  Name = Insert\nConfig=TEXT:c;WHERE:2;UNKNOWN:%zz\n");
    const TRules rules = LoadRulesFromFile(path);
    QCOMPARE(rules.size(), size_t(2));
    QCOMPARE(rules[0]->GetStatement(), u"Append new extension \"png\""_s);
    QCOMPARE(rules[0]->GetConfig(), u"EXTENSION:png;APPEND:1"_s);
    QCOMPARE(rules[1]->GetStatement(), u"Insert \"c\" as Suffix (after extension)"_s);
    QVERIFY(rules[1].get() != FindRuleType(RuleRegistry(), u"Insert"));
}

void TestRuleListText::loadsNothingFromTextThatIsNotIni()
{
    const QString path = m_dir.filePath(u"binary.mvp"_s);
    writeAll(path, QByteArray("\x00\xff\xfe garbage = [ ]\r\n\x01", 20));
    QVERIFY(LoadRulesFromFile(path).empty());
    QVERIFY(LoadRulesFromFile(m_dir.filePath(u"missing.mvp"_s)).empty());
}

void TestRuleListText::repeatedSectionNamesReadTheFirst()
{
    const QString path = m_dir.filePath(u"repeated.mvp"_s);
    writeAll(path, "[R]\r\nName=Insert\r\nConfig=TEXT:1\r\n[r]\r\nName=Extension\r\nConfig=EXTENSION:x\r\n");
    const TRules rules = LoadRulesFromFile(path);
    QCOMPARE(rules.size(), size_t(2));
    QCOMPARE(rules[0]->Name, u"Insert"_s);
    QCOMPARE(rules[1]->GetConfig(), rules[0]->GetConfig());
}

void TestRuleListText::roundTripKeepsEveryType()
{
    // Clones, as the rule list hands them to the preset store: a type whose
    // default does not survive its own Config string (an empty name list) is then
    // compared with what it really saves.
    TRules rules;
    for (const auto& prototype : RuleRegistry()) {
        const std::unique_ptr<TRule> changed = prototype->Create();
        changed->SetConfig(changedConfig(changed->GetConfig()));
        rules.push_back(CloneRule(*prototype->Create()));
        rules.push_back(CloneRule(*changed));
    }
    // Statements first, as the rule list stores them: a type may tidy its
    // settings while it states them.
    QStringList statements;
    QStringList configs;
    for (const auto& rule : rules) {
        statements << rule->GetStatement();
        configs << rule->GetConfig();
    }

    const QString path = m_dir.filePath(u"all.mvp"_s);
    QVERIFY(SaveRulesToFile(rules, path));
    const TRules loaded = LoadRulesFromFile(path);
    QCOMPARE(loaded.size(), rules.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        QCOMPARE(loaded[i]->Name, rules[i]->Name);
        QCOMPARE(loaded[i]->GetStatement(), statements[qsizetype(i)]);
        QCOMPARE(loaded[i]->GetConfig(), configs[qsizetype(i)]);
    }
}

void TestRuleListText::disabledRowsComeBackEnabled()
{
    RuleList list;
    TRuleInsert insert;
    TRuleExtension extension;
    list.AddRuleItem(&insert);
    list.AddRuleItem(&extension);
    list.SetRuleEnabled(0, false);

    const QString path = m_dir.filePath(u"preset.mvp"_s);
    QVERIFY(SaveRulesToFile(list.GetRules(false), path));
    RuleList loaded;
    loaded.SetRules(LoadRulesFromFile(path));
    QCOMPARE(loaded.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(loaded.Item(i).Enabled);
        QCOMPARE(loaded.Item(i).Statement, list.Item(i).Statement);
        QCOMPARE(loaded.Item(i).Config, list.Item(i).Config);
    }
}

QTEST_GUILESS_MAIN(TestRuleListText)
#include "TestRuleListText.moc"
