#include "ui/Icons.h"
#include "ui/Prompts.h"
#include "util/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestIcons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_themes;

private Q_SLOTS:
    void initTestCase();
    void everyPictureHasOurOwnWhereTheThemeHasNone();
    void theThemesPictureComesFirst();
};

// A theme of the test's own that has a save picture and nothing else.
void TestIcons::initTestCase()
{
    const QString theme = m_themes.filePath(u"fixture"_s);
    QVERIFY(QDir().mkpath(theme + u"/16x16/actions"_s));
    FileWriteContent(theme + u"/index.theme"_s, "[Icon Theme]\nName=fixture\nDirectories=16x16/actions\n\n"
                                                "[16x16/actions]\nSize=16\nType=Fixed\n");
    FileWriteContent(theme + u"/16x16/actions/document-save.svg"_s,
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                     "<rect width=\"16\" height=\"16\" fill=\"#000\"/></svg>");
    QIcon::setThemeSearchPaths({m_themes.path()});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(u"fixture"_s);
}

void TestIcons::everyPictureHasOurOwnWhereTheThemeHasNone()
{
    for (int index = 0; index < kIconCount; ++index) {
        const Icon icon = Icon(index);
        const QString own = u":/icons/"_s + QString::fromLatin1(iconSourceOf(icon).ownFile);
        QVERIFY2(QFile::exists(own), qPrintable(own));
        QVERIFY2(!iconOf(icon).pixmap(16).isNull(), qPrintable(own));
    }
    for (int image = 0; image <= 6; ++image)
        QVERIFY(!stateIcon(image).pixmap(16).isNull());
    for (TMessageKind kind :
         {TMessageKind::Information, TMessageKind::Warning, TMessageKind::Error, TMessageKind::Confirmation})
        QVERIFY(!Prompts::messageIcon(kind).pixmap(32).isNull());
}

void TestIcons::theThemesPictureComesFirst()
{
    QCOMPARE(iconOf(Icon::Save).name(), u"document-save"_s);
    QVERIFY(iconOf(Icon::Delete).name().isEmpty()); // ours: the theme has none
}

QTEST_MAIN(TestIcons)
#include "TestIcons.moc"
