// The host's stop token alone stops a pass and a script that never ends by itself.
#include "core/Preview.h"
#include "core/TRenFiles.h"
#include "rules/TRulePascalScript.h"
#include "support/ScriptedHost.h"

#include <QTest>

#include <chrono>
#include <thread>

using namespace Qt::Literals::StringLiterals;

class TestStopToken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passAndRunawayScriptStop();
};

void TestStopToken::passAndRunawayScriptStop()
{
    TRenFiles files;
    std::vector<TRenFile*> entries;
    for (QString name : {u"a"_s, u"b"_s, u"c"_s}) {
        entries.push_back(files.AddFile(u"/data/"_s, std::move(name), ItemStat{}));
        entries.back()->SetNewName(u"before"_s);
    }
    auto script = std::make_unique<TRulePascalScript>();
    script->Source = u"begin if FileName = 'b' then while True do ; FileName := FileName + '!'; end."_s;
    // Nothing reports a stop: the host's Report never answers, and the script has no poll.
    ScriptedHost host;
    script->watchStop(&host.Stop());
    TRules rules;
    rules.push_back(std::move(script));
    std::thread presser([&host] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        host.Stop().Request();
    });
    const TPreviewOutcome outcome = PreviewFiles(
        files, std::move(rules), [](QString&, const QString&) {},
        PreviewSettings{.validateOnPreview = false, .threads = 1}, host);
    presser.join();
    QCOMPARE(outcome.result, TPreviewResult::Stopped);
    QCOMPARE(entries[0]->GetNewName(), u"a!"_s);
    QCOMPARE(entries[2]->GetNewName(), u"before"_s); // never reached
    QVERIFY(!host.progress.isEmpty());
}

QTEST_GUILESS_MAIN(TestStopToken)
#include "TestStopToken.moc"
