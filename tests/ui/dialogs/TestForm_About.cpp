#include "ui/dialogs/TForm_About.h"

#include "support/DialogTesting.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestForm_About : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutOpensOnItsPagesAndItsLinksGoToTheDesktop();
};

void TestForm_About::aboutOpensOnItsPagesAndItsLinksGoToTheDesktop()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"mailto"_s, &catcher, "open");
    TForm_About about(nullptr);
    QCOMPARE(about.CurrentPage(), TAboutPage::About);
    about.ShowOnPage(TAboutPage::History);
    QVERIFY(about.isVisible());
    QVERIFY(!about.isModal());
    QCOMPARE(about.CurrentPage(), TAboutPage::History);
    QVERIFY(Find<QPlainTextEdit>(about, u"Memo_WhatsNew"_s)
                ->toPlainText()
                .startsWith(u"Версия " MORVANE_VERSION));
    QVERIFY(
        Find<QPlainTextEdit>(about, u"Memo_Description"_s)->toPlainText().startsWith(u"С чего начать:"_s));

    Q_EMIT Find<QLabel>(about, u"Label_Email"_s)->linkActivated(u"#"_s);
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
    QCOMPARE(catcher.opened,
             QList<QUrl>{QUrl(u"mailto:"_s + TForm_About::kSupportMail + u"?subject=Morvane"_s)});

    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    about.show();
    QCOMPARE(about.CurrentPage(), TAboutPage::History);
}

QTEST_MAIN(TestForm_About)
#include "TestForm_About.moc"
