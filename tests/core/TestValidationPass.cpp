// The validation pass (lookups inside open folders, several threads, a hashed set of
// targets) against the plain rule on generated lists: every entry checked by whole
// paths, then every entry after a valid one with the same normalised target a duplicate.
#include "core/EngineHost.h"
#include "core/TRenFiles.h"
#include "core/ValidationPass.h"
#include "support/ScriptedHost.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEntries = 12000; // enough for several threads

/// The states the plain rule gives, and whether none is invalid.
bool PlainValidation(const TRenFiles& files, std::vector<TRenFileState>& states)
{
    TRenFiles copies;
    for (const auto& entry : files) {
        TRenFile* copy = copies.AddFile(entry->GetFullPath(), ItemStat{});
        copy->SetNewName(entry->GetNewName());
        copy->Marked = entry->Marked;
        if (copy->Marked)
            copy->ValidateNewName(copy->GetNewName());
    }
    QSet<QString> validTargets;
    bool allValid = true;
    for (const auto& copy : copies) {
        const QString target = copy->MakeAbsolute(copy->GetNewName());
        const QString key = IsAbsolutePath(target) ? NormalizePath(target) : target;
        if (validTargets.contains(key))
            copy->State = rsDuplicate;
        else if (copy->State == rsValid)
            validTargets.insert(key);
        allValid = allValid && !IsInvalidState(copy->State);
        states.push_back(copy->State);
    }
    return allValid;
}

} // namespace

class TestValidationPass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameStatesAsThePlainRule_data();
    void sameStatesAsThePlainRule();
    void stopEndsAtOnce();

private:
    QTemporaryDir m_dir;
    QStringList m_folders; // with their final "/"
    QStringList m_newNames;
};

void TestValidationPass::initTestCase()
{
    const QString root = m_dir.path() + u'/';
    QVERIFY(QDir().mkpath(root + u"a/sub"_s) && QDir().mkpath(root + u"b"_s));
    for (const QString& name : {u"a/one"_s, u"a/Two"_s, u"a/sub/three"_s, u"b/one"_s, u"b/four"_s})
        MakeFile(root, name);
    // A second link to a file is another name; a link is an item of its own.
    QCOMPARE(link(EncodeFileName(QString(root + u"a/one"_s)).constData(),
                  EncodeFileName(QString(root + u"a/hard"_s)).constData()),
             0);
    QCOMPARE(symlink("one", EncodeFileName(QString(root + u"b/soft"_s)).constData()), 0);
    m_folders = {root + u"a/"_s, root + u"b/"_s, root + u"gone/"_s, root + u"a/./"_s, u"relative/"_s};
    m_newNames = {u"one"_s,
                  u"Two"_s,
                  u"two"_s,
                  u"ONE"_s,
                  u"hard"_s,
                  u"soft"_s,
                  u"new"_s,
                  u"four"_s,
                  u"sub"_s,
                  u"sub/three"_s,
                  u"sub/new"_s,
                  u"../b/one"_s,
                  u"./new"_s,
                  u"."_s,
                  u".."_s,
                  QString(),
                  u" "_s,
                  u"bad?"_s,
                  u"nul\0x"_s,
                  QString(300, u'л'),
                  root + u"b/four"_s,
                  root + u"b//new"_s,
                  root + u"a/../b/new"_s,
                  u"другое имя"_s};
}

void TestValidationPass::sameStatesAsThePlainRule_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("the machine's") << 0;
}

void TestValidationPass::sameStatesAsThePlainRule()
{
    QFETCH(int, threads);
    QRandomGenerator random(7);
    const QStringList ownNames = {u"one"_s, u"Two"_s, u"hard"_s, u"soft"_s, u"four"_s, u"missing"_s};
    for (int round = 0; round < 3; ++round) {
        TRenFiles files;
        for (int i = 0; i < kEntries; ++i) {
            // Runs of one folder, as adding makes them.
            const QString& folder = m_folders[(i / 50 + round) % m_folders.size()];
            TRenFile* entry =
                files.AddFile(folder, QString(ownNames[random.bounded(ownNames.size())]), ItemStat{});
            const bool same = random.bounded(3) == 0;
            entry->SetNewName(same ? entry->GetName() : m_newNames[random.bounded(m_newNames.size())]);
            entry->Marked = random.bounded(5) != 0;
            entry->State = rsRenamed;
        }
        std::vector<TRenFileState> expected;
        const bool expectedAllValid = PlainValidation(files, expected);
        const TValidationOutcome outcome = ValidateEntries(files, nullptr, threads, TPlanning::Off);
        QVERIFY(!outcome.stopped);
        QCOMPARE(outcome.validated, kEntries);
        QCOMPARE(outcome.allValid, expectedAllValid);
        for (qsizetype i = 0; i < files.Count(); ++i) {
            if (files.Items(i)->State != expected[size_t(i)])
                QFAIL(qPrintable(u"%1 -> %2: %3, expected %4"_s
                                     .arg(files.Items(i)->GetFullPath(), files.Items(i)->GetNewName())
                                     .arg(files.Items(i)->State)
                                     .arg(expected[size_t(i)])));
        }
    }
}

void TestValidationPass::stopEndsAtOnce()
{
    TRenFiles files;
    for (int i = 0; i < 10; ++i) {
        files.AddFile(m_folders[0], u"e%1"_s.arg(i), ItemStat{})->SetNewName(u"one"_s);
        files.Items(i)->State = rsRenamed;
    }
    ScriptedHost host;
    host.stopAt = 4;
    const TValidationOutcome outcome = ValidateEntries(files, &host, 1);
    QVERIFY(outcome.stopped);
    QCOMPARE(outcome.validated, 4);
    QCOMPARE(host.progress.size(), 5);
    QCOMPARE(host.progress.last().pass, TPassKind::Validation);
    QCOMPARE(host.progress.last().total, 10);
    // Reached: the target exists; not reached, nor made duplicates: as they were.
    for (qsizetype i = 0; i < files.Count(); ++i)
        QCOMPARE(files.Items(i)->State, i < 4 ? rsTargetExists : rsRenamed);
}

QTEST_GUILESS_MAIN(TestValidationPass)
#include "TestValidationPass.moc"
