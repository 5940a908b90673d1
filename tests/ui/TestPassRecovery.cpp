#include "support/WindowTesting.h"

#include "app/Settings.h"
#include "core/PassJournal.h"
#include "ui/PassRecovery.h"
#include "util/JournalFile.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

// The question the window asks at its start when a pass was cut off: over a journal the
// engine's own writer left, as a pass killed after the first two moves of the cycle
// a→b→c→a leaves it (its item a under a temporary name).
class TestPassRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_state.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    }

    void theAnswerSettlesThePassOrLeavesIt_data()
    {
        QTest::addColumn<PromptButton>("answer");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("stillPending");
        QTest::newRow("finish") << PromptButton::Yes << QStringList{u"a<-c"_s, u"b<-a"_s, u"c<-b"_s} << false;
        QTest::newRow("roll back") << PromptButton::No << QStringList{u"a<-a"_s, u"b<-b"_s, u"c<-c"_s}
                                   << false;
        QTest::newRow("decide at the next start")
            << PromptButton::Cancel << QStringList{u"a<-c"_s, u"b<-b"_s, u"t<-a"_s} << true;
    }

    void theAnswerSettlesThePassOrLeavesIt()
    {
        QFETCH(PromptButton, answer);
        QFETCH(QStringList, files);
        QFETCH(bool, stillPending);

        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s, u"c"_s});
        const std::vector<JournalMove> moves{{t.path(u"a"_s), t.path(u"t"_s), 0, true},
                                             {t.path(u"c"_s), t.path(u"a"_s), 2},
                                             {t.path(u"b"_s), t.path(u"c"_s), 1},
                                             {t.path(u"t"_s), t.path(u"b"_s), 0}};
        {
            const std::unique_ptr<JournalFile> journal =
                JournalFile::Create(StateFolderPath() + u"pass-test.journal"_s, moves);
            QVERIFY(journal);
            for (qsizetype k = 0; k < 2; ++k) {
                QVERIFY(QFile::rename(moves[size_t(k)].from, moves[size_t(k)].to));
                journal->Mark(k, TJournalMark::Done);
            }
        } // the pass is gone; its journal stays

        ScriptedPrompts answers(AnswerWith(answer));
        offerPassRecovery(t.window.get(), StateFolderPath());

        QVERIFY(!answers.asked().empty());
        const PromptRequest& question = answers.asked().front();
        QCOMPARE(question.messageKind, TMessageKind::Confirmation);
        QCOMPARE(question.buttons, (std::vector{PromptButton::Yes, PromptButton::No, PromptButton::Cancel}));
        // Settled or not, the user is told only what was done.
        QCOMPARE(answers.asked().size(), stillPending ? 1u : 2u);
        QStringList found;
        for (const QString& name : QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(t.path(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            found << name + u"<-"_s + QString::fromUtf8(file.readAll());
        }
        QCOMPARE(found, files);
        QCOMPARE(!PendingJournals(StateFolderPath()).isEmpty(), stillPending);
    }

    void cleanup() { QDir(StateFolderPath()).removeRecursively(); }

private:
    QTemporaryDir m_state;
};

QTEST_MAIN(TestPassRecovery)
#include "TestPassRecovery.moc"
