#include "rules/TRuleExtension.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRuleExtension : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
};

void TestRuleExtension::apply_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("statement");

    QTest::newRow("replaces only the last extension")
        << u"jpg"_s << false << u"archive.tar.gz"_s << u"archive.tar.jpg"_s
        << u"Change extension to \"jpg\""_s;
    QTest::newRow("changes case") << u"jpg"_s << false << u"photo.JPG"_s << u"photo.jpg"_s
                                  << u"Change extension to \"jpg\""_s;
    QTest::newRow("adds one where there is none")
        << u"jpg"_s << false << u"README"_s << u"README.jpg"_s << u"Change extension to \"jpg\""_s;
    QTest::newRow("drops a folder part")
        << u"jpg"_s << false << u"d/a.png"_s << u"a.jpg"_s << u"Change extension to \"jpg\""_s;
    QTest::newRow("empty text removes it")
        << QString() << false << u"photo.JPG"_s << u"photo"_s << u"Remove extension"_s;
    QTest::newRow("a typed dot is kept")
        << u".txt"_s << false << u"a.doc"_s << u"a..txt"_s << u"Change extension to \".txt\""_s;
    QTest::newRow("append keeps the old one")
        << u"bak"_s << true << u"photo.JPG"_s << u"photo.JPG.bak"_s << u"Append new extension \"bak\""_s;
    QTest::newRow("append nothing") << QString() << true << u"photo.JPG"_s << u"photo.JPG"_s
                                    << u"Append new extension \"\""_s;
}

void TestRuleExtension::apply()
{
    QFETCH(QString, extension);
    QFETCH(bool, append);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(QString, statement);

    TRuleExtension rule;
    rule.Extension = extension;
    rule.Append = append;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
    QCOMPARE(rule.GetStatement(), statement);
}

QTEST_GUILESS_MAIN(TestRuleExtension)
#include "TestRuleExtension.moc"
