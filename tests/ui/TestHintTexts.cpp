#include "app/Settings.h"
#include "app/Translations.h"
#include "ui/HintTexts.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

/// The hints' defaults are stored in Russian and shown in the window's language (English here);
/// a text of the user's own is never translated.
class TestHintTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallTranslations(*qApp, TLanguage::English); }
    void defaultsAreShownTranslatedAndStoredInRussian();
};

void TestHintTexts::defaultsAreShownTranslatedAndStoredInRussian()
{
    const TSettings defaults;
    QCOMPARE(HintTexts::dragFilesShown(defaults.DragFilesText), u"Drop your files here"_s);
    QCOMPARE(HintTexts::addRulesShown(defaults.AddRulesText), u"Click here to add a rule"_s);
    QCOMPARE(HintTexts::dragFilesStored(u"Drop your files here"_s), defaults.DragFilesText);
    QCOMPARE(HintTexts::addRulesStored(u"Click here to add a rule"_s), defaults.AddRulesText);

    QCOMPARE(HintTexts::dragFilesShown(u"  Бросайте файлы  "_s), u"  Бросайте файлы  "_s);
    QCOMPARE(HintTexts::dragFilesStored(u"Drop files"_s), u"Drop files"_s);
    QCOMPARE(HintTexts::addRulesStored(QString()), QString());
}

QTEST_MAIN(TestHintTexts)
#include "TestHintTexts.moc"
