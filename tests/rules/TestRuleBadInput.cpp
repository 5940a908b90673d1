#include "rules/RuleListText.h"
#include "rules/RuleRegistry.h"
#include "util/MorvaneError.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Config-like garbage: pieces of a real Config string, cut, repeated and mixed
// with characters that matter to the syntax.
QString garbleConfig(QRandomGenerator& random, const QString& real)
{
    static const QString syntax = u";:%+*|aZ09%zz%F%FF%C3%28\u00e9\u0416\xd800"_s;
    QString text;
    const int pieces = random.bounded(1, 8);
    for (int i = 0; i < pieces; ++i) {
        switch (random.bounded(3)) {
        case 0: {
            const qsizetype from = random.bounded(real.size() + 1);
            text += real.mid(from, random.bounded(real.size() + 1));
            break;
        }
        case 1: text += syntax.mid(random.bounded(syntax.size()), random.bounded(1, 4)); break;
        default: text += QChar(char16_t(random.bounded(0x10000)));
        }
    }
    return text;
}

QByteArray garbleRuleList(QRandomGenerator& random)
{
    static const QByteArrayList pieces = {
        "[",          "]", "[Rule0]",        "[rule0]",       "\r\n",     "\n",
        "=",          " ", "Name=",          "name = Insert", "Config=",  "Name=CleanUp",
        "Name=RegEx", ";", "TEXT:a;WHERE:4", "%zz",           "\xff\xfe", "\0"};
    QByteArray text;
    const int count = random.bounded(40);
    for (int i = 0; i < count; ++i) {
        if (random.bounded(4) == 0)
            text += char(random.bounded(256));
        else
            text += pieces[random.bounded(pieces.size())];
    }
    return text;
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

class TestRuleBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void garbledConfigsReadBackStably();
    void garbledRuleListsLoadWithoutHarm();
};

void TestRuleBadInput::garbledConfigsReadBackStably()
{
    QRandomGenerator random(20261224);
    for (const auto& prototype : RuleRegistry()) {
        const QString real = prototype->Create()->GetConfig();
        for (int round = 0; round < 300; ++round) {
            const QString config = garbleConfig(random, real);
            const std::unique_ptr<TRule> rule = prototype->Create();
            rule->SetConfig(config);
            const QString stored = rule->GetConfig();
            QVERIFY2(isAscii(stored), qPrintable(rule->Name));
            rule->GetStatement();
            // A rule may refuse its settings by raising (a script that does not
            // compile); the preview reports that. Anything else is a fault.
            try {
                rule->Prepare();
                if (rule->Name != u"PascalScript") {
                    QString name = u"Track 01 - Ёлка (live) [HD].Mp3"_s;
                    rule->Apply(name, u"/music/"_s + name);
                }
            } catch (const MorvaneError&) {
            }
            const std::unique_ptr<TRule> again = prototype->Create();
            again->SetConfig(stored);
            QCOMPARE(again->GetConfig(), stored);
        }
    }
}

void TestRuleBadInput::garbledRuleListsLoadWithoutHarm()
{
    QRandomGenerator random(1899);
    for (int round = 0; round < 2000; ++round) {
        for (const auto& rule : LoadRulesFromText(garbleRuleList(random)))
            QVERIFY(FindRuleType(RuleRegistry(), rule->Name) != nullptr);
    }
}

QTEST_GUILESS_MAIN(TestRuleBadInput)
#include "TestRuleBadInput.moc"
