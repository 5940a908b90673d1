#include "ui/dialogs/TForm_HelpString.h"
#include "util/FileOperations.h"

#include "support/DialogTesting.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

class TestForm_HelpString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"https"_s); }
    void showsThePageNamedInTheCaption();
    void aMissingPageSaysSoAndWhere();
    void linksBetweenOurPagesStayHereOthersGoToTheBrowser();
    void escapeClosesTheWindow();

private:
    QTemporaryDir m_help;
    UrlCatcher m_catcher;
};

void TestForm_HelpString::initTestCase()
{
    FileWriteContent(
        m_help.filePath(u"RegEx.html"_s),
        "<html><body><h1>Выражения</h1><a href=\"PascalScript.html#routines\">script</a> "
        "<a href=\"https://example.org/x\">outside</a> <a href=\"Gone.html\">gone</a></body></html>");
    FileWriteContent(m_help.filePath(u"PascalScript.html"_s),
                     "<html><body><h1>Сценарии</h1><h2 id=\"routines\">Routines</h2></body></html>");
    QDesktopServices::setUrlHandler(u"https"_s, &m_catcher, "open");
}

void TestForm_HelpString::showsThePageNamedInTheCaption()
{
    TForm_HelpString help(m_help.path());
    help.ShowHelpPage(u"RegEx.html"_s);
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), u"RegEx.html"_s);
    auto* browser = Find<QTextBrowser>(help, u"WebBrowser"_s);
    QVERIFY(browser->toPlainText().contains(u"Выражения"_s));
}

void TestForm_HelpString::aMissingPageSaysSoAndWhere()
{
    TForm_HelpString help(m_help.filePath(u"nowhere"_s));
    help.ShowHelpPage(u"DateTimeFormat.html"_s);
    const QString shown = Find<QTextBrowser>(help, u"WebBrowser"_s)->toPlainText();
    QVERIFY2(shown.contains(TForm_HelpString::missingPageText()), qPrintable(shown));
    QVERIFY(shown.contains(m_help.filePath(u"nowhere/DateTimeFormat.html"_s)));
}

void TestForm_HelpString::linksBetweenOurPagesStayHereOthersGoToTheBrowser()
{
    TForm_HelpString help(m_help.path());
    help.ShowHelpPage(u"RegEx.html"_s);
    auto* browser = Find<QTextBrowser>(help, u"WebBrowser"_s);

    Q_EMIT browser->anchorClicked(QUrl(u"https://example.org/x"_s));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(u"https://example.org/x"_s)});
    QVERIFY(browser->toPlainText().contains(u"Выражения"_s));

    Q_EMIT browser->anchorClicked(QUrl(u"PascalScript.html#routines"_s));
    QVERIFY(browser->toPlainText().contains(u"Сценарии"_s));
    QCOMPARE(browser->source().fragment(), u"routines"_s);

    Q_EMIT browser->anchorClicked(QUrl(u"Gone.html"_s));
    QVERIFY(browser->toPlainText().contains(TForm_HelpString::missingPageText()));
}

void TestForm_HelpString::escapeClosesTheWindow()
{
    TForm_HelpString help(m_help.path());
    help.ShowHelpPage(u"RegEx.html"_s);
    QTest::keyClick(Find<QTextBrowser>(help, u"WebBrowser"_s), Qt::Key_Escape);
    QVERIFY(!help.isVisible());
}

QTEST_MAIN(TestForm_HelpString)
#include "TestForm_HelpString.moc"
