#include "rules/RuleNameParts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRuleNameParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editRuleText_data();
    void editRuleText();
};

void TestRuleNameParts::editRuleText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("text"); // what the edit is given
    QTest::addColumn<QString>("edited");

    QTest::newRow("base and extension") << u"photo.tar.gz"_s << true << u"photo.tar"_s << u"photo.tar<>.gz"_s;
    QTest::newRow("whole name") << u"photo.jpg"_s << false << u"photo.jpg"_s << u"photo.jpg<>"_s;
    QTest::newRow("no extension") << u"photo"_s << true << u"photo"_s << u"photo<>"_s;
    QTest::newRow("only an extension") << u".hidden"_s << true << QString() << u"<>.hidden"_s;
    QTest::newRow("a folder part is dropped")
        << u"a.b/c/photo.jpg"_s << true << u"photo"_s << u"photo<>.jpg"_s;
    QTest::newRow("a folder part alone") << u"folder/"_s << true << QString() << u"<>"_s;
    QTest::newRow("a folder part is kept with the whole name")
        << u"folder/photo.jpg"_s << false << u"folder/photo.jpg"_s << u"folder/photo.jpg<>"_s;
    QTest::newRow("an extension longer than the stack buffer")
        << u"a."_s + QString(40, u'x') << true << u"a"_s << u"a<>."_s + QString(40, u'x');
}

void TestRuleNameParts::editRuleText()
{
    QFETCH(QString, name);
    QFETCH(bool, skipExtension);
    QFETCH(QString, text);
    QFETCH(QString, edited);

    // A name shared with another string is copied; one that is not is edited where it lies.
    for (const bool shared : {true, false}) {
        QString edit = QString(name.constData(), name.size());
        const QString other = shared ? edit : QString();
        QString seen;
        EditRuleText(edit, skipExtension, [&seen](QString& t) {
            seen = t;
            t.insert(t.size(), u"<>"_s);
        });
        QCOMPARE(seen, text);
        QCOMPARE(edit, edited);
        if (shared)
            QCOMPARE(other, name);
    }
}

QTEST_GUILESS_MAIN(TestRuleNameParts)
#include "TestRuleNameParts.moc"
