// Adding a folder that cannot be read for want of file descriptors tells which folder
// and adds nothing from it, instead of showing it empty.
#include "shared/LimitedChild.h"
#include "support/WindowTesting.h"
#include "util/FileOperations.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestWindowScanErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tooFewFileDescriptors();
};

void TestWindowScanErrors::tooFewFileDescriptors()
{
    WindowUnderTest t;
    const QString tree = t.path(u"tree"_s);
    for (int folder = 0; folder < 5; ++folder) {
        QVERIFY(WideForceDirectories(u"%1/f%2"_s.arg(tree).arg(folder)));
        FileWriteContent(u"%1/f%2/a"_s.arg(tree).arg(folder), "a");
    }
    ScriptedPrompts answers([](const PromptRequest&) { return press(PromptButton::Ok); });
    const int code = LimitedChild::RunWithFreeDescriptors(0, [&] {
        t.window->AddPaths({tree});
        const std::vector<PromptRequest>& told = answers.asked();
        const bool named =
            told.size() == 1 && told[0].messageKind == TMessageKind::Error
            && told[0].text == u"Cannot read folder \""_s + tree + u"\". Too many open files"_s;
        return named && t.model().Rows().empty() ? 0 : 1;
    });
    if (code == LimitedChild::kNoLimit)
        QSKIP("the descriptor limit cannot be set here");
    QCOMPARE(code, 0);
    // With descriptors to spare the same folder adds its files.
    t.window->AddPaths({tree});
    QCOMPARE(t.rowNames().size(), 5);
    QVERIFY(answers.asked().empty());
}

QTEST_MAIN(TestWindowScanErrors)
#include "TestWindowScanErrors.moc"
