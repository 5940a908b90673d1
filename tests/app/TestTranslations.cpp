#include "app/Translations.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageFollowsTheSettingThenTheDesktop_data();
    void languageFollowsTheSettingThenTheDesktop();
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

QTEST_APPLESS_MAIN(TestTranslations)
#include "TestTranslations.moc"
