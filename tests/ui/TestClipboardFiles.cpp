#include "ui/ClipboardFiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestClipboardFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyAndCutPutEveryFormat();
    void emptyListLeavesTheClipboard();
    void readsWhatFileManagersPut_data();
    void readsWhatFileManagersPut();
};

void TestClipboardFiles::copyAndCutPutEveryFormat()
{
    const QString odd = u"/tmp/bad"_s + QChar(0xF7FF) + u" 100%"_s; // the byte 0xFF on disk
    const QStringList paths = {u"/tmp/a b"_s, odd};

    CopyFilesToClipboard(paths);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->data(u"text/uri-list"_s), "file:///tmp/a%20b\r\nfile:///tmp/bad%FF%20100%25\r\n"_ba);
    QCOMPARE(data->data(u"x-special/gnome-copied-files"_s),
             "copy\nfile:///tmp/a%20b\nfile:///tmp/bad%FF%20100%25"_ba);
    QVERIFY(!data->hasFormat(u"application/x-kde-cutselection"_s));
    QCOMPARE(ClipboardFileCount(), 2);
    QCOMPARE(clipboardFiles(), paths);

    CutFilesToClipboard({u"/x"_s});
    data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->data(u"x-special/gnome-copied-files"_s), "cut\nfile:///x"_ba);
    QCOMPARE(data->data(u"application/x-kde-cutselection"_s), "1"_ba);
    QCOMPARE(clipboardFiles(), QStringList{u"/x"_s});
}

void TestClipboardFiles::emptyListLeavesTheClipboard()
{
    QGuiApplication::clipboard()->setText(u"some text"_s);
    CopyFilesToClipboard({});
    QCOMPARE(QGuiApplication::clipboard()->text(), u"some text"_s);
    QCOMPARE(ClipboardFileCount(), 0);
}

void TestClipboardFiles::readsWhatFileManagersPut_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("uri list with comments and other schemes")
        << u"text/uri-list"_s << "# comment\r\nfile:///a\r\nhttp://host/b\r\nfile://localhost/c%2Fd\r\n"_ba
        << QStringList{u"/a"_s, u"/c/d"_s};
    QTest::newRow("another host's file is not ours")
        << u"text/uri-list"_s << "file://elsewhere.example/a\nfile:///b"_ba << QStringList{u"/b"_s};
    QTest::newRow("gnome list alone, its mark skipped")
        << u"x-special/gnome-copied-files"_s << "cut\nfile:///a%C3%BC\nfile:///b"_ba
        << QStringList{u"/aü"_s, u"/b"_s};
    QTest::newRow("plain text is no file list") << u"text/plain"_s << "/a"_ba << QStringList();
}

void TestClipboardFiles::readsWhatFileManagersPut()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, files);

    auto* data = new QMimeData;
    data->setData(format, content);
    QGuiApplication::clipboard()->setMimeData(data);
    QCOMPARE(clipboardFiles(), files);
    QCOMPARE(ClipboardFileCount(), files.size());
}

QTEST_MAIN(TestClipboardFiles)
#include "TestClipboardFiles.moc"
