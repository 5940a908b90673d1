#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageFollowsTheSettingThenTheDesktop_data();
    void languageFollowsTheSettingThenTheDesktop();
    void everyTextHasAFinishedTranslation_data();
    void everyTextHasAFinishedTranslation();
    void helpPagesAreInTheirLanguage_data();
    void helpPagesAreInTheirLanguage();
};

void TestTranslations::languageFollowsTheSettingThenTheDesktop_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<TLanguage>("expected");

    QTest::newRow("a Russian desktop") << QString() << QStringList{u"ru-RU"_s, u"ru"_s} << TLanguage::Russian;
    QTest::newRow("plain ru") << QString() << QStringList{u"ru"_s} << TLanguage::Russian;
    QTest::newRow("an English desktop") << QString() << QStringList{u"en-US"_s} << TLanguage::English;
    QTest::newRow("any other language is English")
        << QString() << QStringList{u"de-DE"_s} << TLanguage::English;
    QTest::newRow("Russian as a second choice")
        << QString() << QStringList{u"fr-FR"_s, u"ru-RU"_s} << TLanguage::English;
    QTest::newRow("the C locale") << QString() << QStringList{u"C"_s} << TLanguage::English;
    QTest::newRow("no language at all") << QString() << QStringList{} << TLanguage::English;
    QTest::newRow("the setting over the desktop") << u"ru"_s << QStringList{u"en-US"_s} << TLanguage::Russian;
    QTest::newRow("English by the setting") << u"en"_s << QStringList{u"ru-RU"_s} << TLanguage::English;
    QTest::newRow("an unknown setting is the desktop's")
        << u"xx"_s << QStringList{u"ru-RU"_s} << TLanguage::Russian;
}

void TestTranslations::languageFollowsTheSettingThenTheDesktop()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, desktop);
    QFETCH(TLanguage, expected);

    QCOMPARE(ChosenLanguage(setting, desktop), expected);
}

void TestTranslations::everyTextHasAFinishedTranslation_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("sourceLanguage");
    QTest::addColumn<QStringList>("sources"); // folders of src/

    // morvane-cli's own texts are written in English: they are the one folder the
    // window's catalogue leaves out.
    QStringList programFolders =
        QDir(QStringLiteral(MORVANE_SOURCE_DIR "/src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    programFolders.removeOne(u"cli"_s);
    QTest::newRow("English") << u"morvane_en.ts"_s << u"ru_RU"_s << programFolders;
    QTest::newRow("Russian, morvane-cli") << u"morvane-cli_ru.ts"_s << u"en_US"_s << QStringList{u"cli"_s};
}

// The texts of the sources against the translation kept in the tree: a text that lupdate
// finds and the translation lacks, or leaves unfinished, fails here.
void TestTranslations::everyTextHasAFinishedTranslation()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, sourceLanguage);
    QFETCH(QStringList, sources);

    QTemporaryDir folder;
    const QString copy = folder.filePath(catalogue);
    QVERIFY(QFile::copy(QStringLiteral(MORVANE_SOURCE_DIR "/translations/") + catalogue, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments = {
        u"-silent"_s,          u"-no-obsolete"_s, u"-locations"_s, u"none"_s,
        u"-source-language"_s, sourceLanguage,    u"-I"_s,         QStringLiteral(MORVANE_SOURCE_DIR "/src")};
    for (const QString& source : sources)
        arguments.append(QStringLiteral(MORVANE_SOURCE_DIR "/src/") + source);
    QProcess lupdate;
    lupdate.start(QStringLiteral(MORVANE_LUPDATE), arguments + QStringList{u"-ts"_s, copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    QFile ts(copy);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    QStringList unfinished;
    qsizetype at = 0;
    while ((at = text.indexOf(u"type=\"unfinished\""_s, at)) >= 0) {
        const qsizetype source = text.lastIndexOf(u"<source>"_s, at);
        unfinished.append(text.mid(source, text.indexOf(u"</source>"_s, source) - source + 9));
        at += 17;
    }
    if (!unfinished.isEmpty())
        QFAIL(qPrintable(u"texts without a finished translation:\n"_s + unfinished.join(u'\n')));
}

void TestTranslations::helpPagesAreInTheirLanguage_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<QString>("declared");
    QTest::newRow("Russian") << TLanguage::Russian << u"<html lang=\"ru\">"_s;
    QTest::newRow("English") << TLanguage::English << u"<html lang=\"en\">"_s;
}

// The pages the build made, as the window finds them for its language.
void TestTranslations::helpPagesAreInTheirLanguage()
{
    QFETCH(TLanguage, language);
    QFETCH(QString, declared);
    const QString folder = HelpFolderIn(language, QStringLiteral(MORVANE_BINARY_DIR "/bin/Help"));
    for (const QString& page :
         {u"DateTimeFormat.html"_s, u"MetaTags.html"_s, u"PascalScript.html"_s, u"RegEx.html"_s}) {
        QFile file(folder + page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(declared), qPrintable(file.fileName()));
        QVERIFY2(!text.contains(u'@'), qPrintable(file.fileName() + u": a table was not filled in"_s));
    }
}

QTEST_APPLESS_MAIN(TestTranslations)
#include "TestTranslations.moc"
