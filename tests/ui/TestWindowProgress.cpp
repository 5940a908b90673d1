#include "support/WindowTesting.h"

#include "ui/dialogs/TForm_Analyze.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <QEvent>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

QDialog* ShownProgressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"Dialog_Progress"_s && widget->isVisible())
            return qobject_cast<QDialog*>(widget);
    return nullptr;
}

/// Presses "Отмена" the moment the progress dialog shows, however busy the machine is;
/// the time of the press goes to `pressed`.
class CancelOnShow final : public QObject
{
public:
    explicit CancelOnShow(QElapsedTimer& pressed, std::function<void()> meanwhile = {})
        : m_pressed(pressed), m_meanwhile(std::move(meanwhile))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_done || event->type() != QEvent::Show || watched->objectName() != u"Dialog_Progress"_s)
            return false;
        m_done = true;
        if (m_meanwhile)
            m_meanwhile();
        m_pressed.start();
        watched->findChild<QAbstractButton*>(u"Button_Cancel"_s)->click();
        return false;
    }

private:
    QElapsedTimer& m_pressed;
    std::function<void()> m_meanwhile;
    bool m_done = false;
};

/// Notes that the progress dialog showed.
class ProgressSeen final : public QObject
{
public:
    explicit ProgressSeen(bool& seen) : m_seen(seen) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == u"Dialog_Progress"_s)
            m_seen = true;
        return false;
    }

private:
    bool& m_seen;
};

} // namespace

/// Long passes show the progress dialog, keep the window alive and stop on "Отмена".
class TestWindowProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRunawayScriptStopsSoonAfterCancel()
    {
        WindowUnderTest t;
        TForm_Main& window = *t.window;
        t.addNumberedFiles(2);
        for (const auto& entry : window.files())
            entry->SetNewName(u"old"_s);
        t.addScript(u"begin\r\n  FileName := 'half';\r\n  while True do;\r\nend."_s);

        std::vector<PromptRequest> told;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            told.push_back(request);
            return press(PromptButton::Ok);
        });
        QElapsedTimer pressed;
        CancelOnShow cancel(pressed);
        window.PreviewFiles();
        QVERIFY(pressed.isValid());
        // Without the cancel the script would never end; how soon it ends is for the
        // benchmarks, not for a test on a loaded machine.
        qInfo("stopped %lld ms after the press", pressed.elapsed());
        for (const auto& entry : window.files())
            QCOMPARE(entry->GetNewName(), u"old"_s);
        QCOMPARE(told.size(), size_t(1));
        QVERIFY(told.front().text.contains(u"0 из 2"_s));
        QVERIFY(!ShownProgressDialog());
    }

    void theAnalyzerStopsARunawayScriptOnCancel()
    {
        WindowUnderTest t;
        TForm_Main& window = *t.window;
        t.addScript(u"begin\r\n  while True do;\r\nend."_s);
        TForm_Analyze analyzer(window.rules(), &window);
        analyzer.show();
        auto* output = analyzer.findChild<QPlainTextEdit*>(u"Memo_TextOut"_s);
        output->setPlainText(u"stale"_s);

        QElapsedTimer pressed;
        CancelOnShow cancel(pressed);
        analyzer.findChild<QAbstractButton*>(u"BitBtn_Test"_s)->click();
        QVERIFY(pressed.isValid());
        QVERIFY(output->toPlainText().isEmpty());
        QVERIFY(!ShownProgressDialog());
    }

    void theValidationWarningShowsTheRowsItSpeaksOfWithNoProgressInFront()
    {
        WindowUnderTest t;
        TForm_Main& window = *t.window;
        t.settings.ValidateOnPreview = true;
        t.addNumberedFiles(80);
        // Slow enough for the progress dialog, and every name the same: all invalid.
        t.addScript(u"begin\r\n  Sleep(10);\r\n  FileName := 'same.txt';\r\nend."_s);

        bool progressShown = false;
        std::vector<PromptRequest> told;
        QString shownName;
        bool painting = false;
        bool progressInFront = true;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            told.push_back(request);
            const FilesTableModel& model = window.filesModel();
            shownName = model.data(model.index(0, fcNewName)).toString();
            painting = window.filesView().viewport()->updatesEnabled();
            progressInFront = ShownProgressDialog() != nullptr;
            return press(PromptButton::Ok);
        });
        ProgressSeen seen(progressShown);
        window.PreviewFiles();
        QVERIFY(progressShown);
        QCOMPARE(told.size(), size_t(1));
        QCOMPARE(told.front().messageKind, TMessageKind::Warning);
        QCOMPARE(shownName, u"same.txt"_s);
        QVERIFY(painting);
        QVERIFY(!progressInFront);
    }

    void aCancelledPreviewSaysTrulyHowFarItGot()
    {
        WindowUnderTest t;
        TForm_Main& window = *t.window;
        t.addNumberedFiles(200);
        t.addScript(u"begin\r\n  Sleep(10);\r\n  FileName := 'new ' + FileName;\r\nend."_s);

        std::vector<PromptRequest> told;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            told.push_back(request);
            return press(PromptButton::Ok);
        });
        QElapsedTimer pressed;
        // A later start hands a path over meanwhile: it waits for the pass to end.
        const QString late = t.path(u"late.txt"_s);
        QFile(late).open(QIODevice::WriteOnly);
        CancelOnShow cancel(pressed, [&] { window.channelTextReceived(late); });
        window.PreviewFiles();
        QVERIFY(pressed.isValid());

        qsizetype renamed = 0;
        bool reachedTheEnd = false;
        for (const auto& entry : window.files()) {
            if (entry->GetNewName().startsWith(u"new "_s)) {
                QVERIFY2(!reachedTheEnd, "the entries reached are the first ones");
                QCOMPARE(entry->GetNewName(), u"new "_s + entry->GetName());
                ++renamed;
            } else {
                reachedTheEnd = true;
                QCOMPARE(entry->GetNewName(), QString());
            }
        }
        QVERIFY(renamed > 0 && renamed < 200);
        QCOMPARE(told.size(), size_t(1));
        QVERIFY2(told.front().text.contains(u"%1 из 200"_s.arg(renamed)), qPrintable(told.front().text));
        QTRY_COMPARE(window.files().Count(), 201);
    }

    void aCancelledRenameKeepsWhatItMovedAndUndoesIt()
    {
        WindowUnderTest t;
        TForm_Main& window = *t.window;
        t.settings.OverwriteWithNewName = true;
        const QStringList paths = t.addNumberedFiles(6);
        // The fourth file's new name is taken: its question keeps the pass long enough
        // for the progress dialog, whose "Отмена" then stops it.
        for (const auto& entry : window.files())
            entry->SetNewName(u"moved "_s + entry->GetName());
        QFile(t.path(u"moved file0003.txt"_s)).open(QIODevice::WriteOnly);

        std::vector<PromptRequest> told;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            told.push_back(request);
            if (request.buttons.size() == 4) { // the overwrite question
                QTest::qWait(700);
                return press(PromptButton::No);
            }
            return press(request.buttons.size() > 1 ? PromptButton::Yes : PromptButton::Ok);
        });
        QElapsedTimer pressed;
        CancelOnShow cancel(pressed);
        window.RenameFiles();
        QVERIFY(pressed.isValid());
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFile::exists(t.path(u"moved file%1.txt"_s.arg(i, 4, 10, QChar(u'0')))));
        for (int i = 4; i < 6; ++i)
            QVERIFY(QFile::exists(paths[i]));
        QVERIFY(told.back().text.contains(u"3 файл(ов) успешно переименован(о)."_s));
        QVERIFY(told.back().text.contains(u"1 файл(ов) переименовать не удалось!"_s));
        QVERIFY2(told.back().text.contains(u"2 файл(ов) не обработано"_s), qPrintable(told.back().text));

        window.UndoLastRename();
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFile::exists(paths[i]));
        QVERIFY(told.back().text.contains(u"3 из 3"_s));
    }
};

QTEST_MAIN(TestWindowProgress)
#include "TestWindowProgress.moc"
