#include "ui/Contrast.h"
#include "ui/HintLabel.h"

#include <QListWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestHintLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theHintReadsOnLightAndDarkLists_data();
    void theHintReadsOnLightAndDarkLists();
};

void TestHintLabel::theHintReadsOnLightAndDarkLists_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("link");

    QTest::newRow("light") << QColor(Qt::white) << QColor(0x00, 0x00, 0xff);
    QTest::newRow("dark") << QColor(0x23, 0x26, 0x29) << QColor(0x6c, 0xb4, 0xff);
}

void TestHintLabel::theHintReadsOnLightAndDarkLists()
{
    QFETCH(QColor, base);
    QFETCH(QColor, link);

    QListWidget list;
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, base);
    colours.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    colours.setColor(QPalette::Link, link);
    list.setPalette(colours);
    list.resize(300, 200);
    list.show();
    HintLabel hint(list, 0);
    hint.place(u"  Перетащите сюда свои файлы "_s, HintText::Set, ListState::Empty);
    QVERIFY(hint.isVisible());
    QCOMPARE(hint.text(), u"Перетащите сюда свои файлы"_s);
    // The hint is drawn straight on the list, not on a box of the window colour.
    QVERIFY(!hint.autoFillBackground());
    const QColor text = hint.palette().color(hint.foregroundRole());
    QCOMPARE(text, link);
    QVERIFY(contrastRatio(text, list.viewport()->palette().color(list.viewport()->backgroundRole()))
            >= kReadableContrast);
}

QTEST_MAIN(TestHintLabel)
#include "TestHintLabel.moc"
