// The alphabets and scripts the program ships, loaded from the source tree as the program
// finds them in its data folders.
#include "rules/ScriptsFolder.h"
#include "rules/TRulePascalScript.h"
#include "rules/TRuleTranslit.h"
#include "rules/TranslitAlphabets.h"
#include "util/DateTime.h"
#include "util/DateTimeFormat.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString kData = QStringLiteral(MORVANE_SOURCE_DIR "/data/");
}

class TestShippedData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyShippedFileIsListed();
    void alphabets_data();
    void alphabets();
    void scripts_data();
    void scripts();
};

void TestShippedData::everyShippedFileIsListed()
{
    QCOMPARE(TranslitAlphabets({kData + u"Translits/"_s}).list().size(), 4);
    QCOMPARE(ScriptsFolder({kData + u"Scripts/"_s}).list().size(), 4);
}

void TestShippedData::alphabets_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("backward");
    QTest::newRow("Russian, passport scheme")
        << u"Русский - латиница (загранпаспорт)"_s << u"Щукин Ёж и Юлия, подъезд.txt"_s
        << u"Shchukin Ezh i Iuliia, podieezd.txt"_s << QString();
    QTest::newRow("Russian, GOST 7.79 B, and back")
        << u"Русский - латиница (ГОСТ 7.79-2000 Б)"_s << u"Щука и ёжик в Цюрихе.txt"_s
        << u"Shhuka i yozhik v Czyurixe.txt"_s << u"Щука и ёжик в Цюрихе.txt"_s;
    QTest::newRow("Ukrainian") << u"Українська - латиниця (КМУ 2010)"_s << u"Згорани, Їжак і Щастя.txt"_s
                               << u"Zghorany, Izhak i Shchastia.txt"_s << QString();
    QTest::newRow("Greek") << u"Ελληνικά - Latin (ΕΛΟΤ 743)"_s << u"Αθήνα ευχαριστώ μπαμπά.txt"_s
                           << u"Athina evcharisto mpampa.txt"_s << QString();
}

void TestShippedData::alphabets()
{
    QFETCH(QString, alphabet);
    QFETCH(QString, name);
    QFETCH(QString, forward);
    QFETCH(QString, backward);
    TranslitAlphabets shipped({kData + u"Translits/"_s});
    TRuleTranslit rule;
    rule.Alphabet = shipped.load(alphabet);
    QVERIFY(!rule.Alphabet.isEmpty());
    QVERIFY(rule.Prepare());
    QString renamed = name;
    rule.Apply(renamed, QString());
    QCOMPARE(renamed, forward);
    if (backward.isEmpty())
        return;
    rule.Direction = TRuleTranslit::TranslitDirection::Backward;
    QVERIFY(rule.Prepare());
    rule.Apply(renamed, QString());
    QCOMPARE(renamed, backward);
}

void TestShippedData::scripts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    const QString today = FormatDateTime(u"yyyy-mm-dd"_s, Now());
    QTest::newRow("numbering counts from file to file")
        << u"Нумерация по порядку"_s << QStringList{u"a.txt"_s, u"b.txt"_s}
        << QStringList{u"001 - a.txt"_s, u"002 - b.txt"_s};
    QTest::newRow("the date of the file goes first")
        << u"Дата изменения в начало имени"_s << QStringList{u"отчёт.txt"_s}
        << QStringList{today + u" отчёт.txt"_s};
    QTest::newRow("each word capitalised, the extension kept")
        << u"Каждое слово с заглавной буквы"_s << QStringList{u"мой ЛЕТНИЙ отпуск-2026.JPG"_s}
        << QStringList{u"Мой Летний Отпуск-2026.JPG"_s};
    QTest::newRow("the extension in lower case")
        << u"Расширение строчными буквами"_s << QStringList{u"ФОТО.JPG"_s, u"README"_s}
        << QStringList{u"ФОТО.jpg"_s, u"README"_s};
}

void TestShippedData::scripts()
{
    QFETCH(QString, script);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    TRulePascalScript rule;
    rule.Source = ScriptsFolder({kData + u"Scripts/"_s}).load(script);
    QVERIFY(!rule.Source.isEmpty());
    QVERIFY(rule.Prepare());
    QStringList renamed;
    for (QString name : names) {
        const QString path = folder.filePath(name);
        FileWriteContent(path, "x");
        rule.Apply(name, path);
        renamed.append(name);
    }
    QCOMPARE(renamed, expected);
}

QTEST_MAIN(TestShippedData)
#include "TestShippedData.moc"
