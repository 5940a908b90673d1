#include "ui/dialogs/TForm_About.h"

#include "support/DialogTesting.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestForm_About : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutOpensOnItsPagesAndShowsNoPlaceholderAddress();
};

void TestForm_About::aboutOpensOnItsPagesAndShowsNoPlaceholderAddress()
{
    TForm_About about(nullptr);
    QCOMPARE(about.currentPage(), AboutTab::About);
    about.showOnPage(AboutTab::History);
    QVERIFY(about.isVisible());
    QVERIFY(!about.isModal());
    QCOMPARE(about.currentPage(), AboutTab::History);
    QVERIFY(Find<QPlainTextEdit>(about, u"Memo_WhatsNew"_s)
                ->toPlainText()
                .startsWith(u"Версия " MORVANE_VERSION));
    QVERIFY(
        Find<QPlainTextEdit>(about, u"Memo_Description"_s)->toPlainText().startsWith(u"С чего начать:"_s));

    // Until the project has addresses of its own, the box offers none.
    for (const QLabel* label : about.findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(u'@') && !label->text().contains(u"://"_s),
                 qPrintable(label->text()));

    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    about.show();
    QCOMPARE(about.currentPage(), AboutTab::History);
}

QTEST_MAIN(TestForm_About)
#include "TestForm_About.moc"
