#include "core/ListReaders.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"

#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestListReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void textList();
    void longLines();
    void m3uList();
    void plsList();
    void entriesWithANulAreLeftOut();
    void missingAndUnreadable();
    void resolveKeepsTheCurrentDirectory();

private:
    QString root() const { return m_dir->path() + u'/'; }
    QString list(const QString& name, const QByteArray& content) const
    {
        FileWriteContent(root() + u"lists/"_s + name, content);
        return root() + u"lists/"_s + name;
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestListReaders::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(WideForceDirectories(root() + u"lists"_s));
}

void TestListReaders::textList()
{
    const QByteArray pairAt255 = "/" + QByteArray(253, 'y') + "\xF0\x9F\x98\x80z";
    const QString file =
        list(u"paths.txt"_s,
             "\xEF\xBB\xBF../song.mp3\r\n\r\n   \r\n  sub/./a b.txt  \n/abs/../abs.txt\rlegacy\xE9.txt\n"
                 + pairAt255);
    QCOMPARE(ReadTextList(file), (QStringList{root() + u"song.mp3"_s, root() + u"lists/sub/a b.txt  "_s,
                                              u"/abs.txt"_s, root() + u"lists/legacy\uF7E9.txt"_s,
                                              u"/"_s + QString(253, u'y') + u"\U0001F600z"_s}));
}

void TestListReaders::longLines()
{
    // Cut at 255 characters, this path would name its parent folder.
    const QString folder = root() + QString(255 - root().size(), u'p');
    const QString longPath = folder + u'/' + QString(24, u'f');
    const QByteArray longest = "/" + QByteArray(PATH_MAX - 2, 'x');
    const QByteArray tooLong = "\t/" + QByteArray(PATH_MAX - 1, 'z');
    for (const QString& name : {u"long.txt"_s, u"long.m3u"_s}) {
        TSkippedLines skipped;
        const QString file =
            list(name, longPath.toUtf8() + "\r\n" + longest + "\r\n" + tooLong + "\n/after\n");
        QCOMPARE(name.endsWith(u".txt"_s) ? ReadTextList(file, &skipped) : ReadM3UList(file, &skipped),
                 (QStringList{longPath, QString::fromLatin1(longest), u"/after"_s}));
        QCOMPARE(skipped.size(), size_t(1));
        QCOMPARE(skipped[0].number, 3);
        QCOMPARE(skipped[0].start, u"/"_s + QString(79, u'z') + u'…');
    }
}

void TestListReaders::m3uList()
{
    const QByteArray longUrl = "file:///" + QByteArray(300, 'u') + ".mp3";
    const QString file = list(
        u"music.m3u"_s,
        "#EXTM3U\n#EXTINF:123,Artist - Title\n/music/a.mp3\nhttp://radio.example/stream\n  # spaced comment\n"
        "rel/b.mp3\nfile:///music/c.mp3\rfile://localhost/music/d%20%D1%8F.mp3\r\nfile:///music/%FF.mp3\n"
        "file://elsewhere.example/x.mp3\nftp://host/y.mp3\nfile:///music/cut%00off.mp3\n"
            + longUrl + "\n");
    QCOMPARE(ReadM3UList(file), (QStringList{u"/music/a.mp3"_s, root() + u"lists/rel/b.mp3"_s,
                                             u"/music/c.mp3"_s, u"/music/d я.mp3"_s, u"/music/\uF7FF.mp3"_s,
                                             u"/"_s + QString(300, u'u') + u".mp3"_s}));
}

void TestListReaders::plsList()
{
    const QString file =
        list(u"music.pls"_s,
             "[other]\nFile1=/wrong.mp3\n[Playlist]\nFile2=two.mp3\nTitle1=Not a path\nfile1 = /one.mp3 \n"
             "File3=http://radio.example/x\nFile4=\nNumberOfEntries=4\nMyFileName=../up.mp3\n"
             "File5=file:///music/five%2C%20ok.mp3\nFile6=file:///six%00.mp3\n");
    QCOMPARE(ReadPLSList(file), (QStringList{root() + u"lists/two.mp3"_s, u"/one.mp3"_s, root() + u"up.mp3"_s,
                                             u"/music/five, ok.mp3"_s}));
}

void TestListReaders::entriesWithANulAreLeftOut()
{
    // Cut at the NUL, "/tmp\0/x" would name the folder /tmp itself.
    const QByteArray lines("/tmp\0/x\n/kept\n", 14);
    QCOMPARE(ReadTextList(list(u"nul.txt"_s, lines)), QStringList{u"/kept"_s});
    QCOMPARE(ReadM3UList(list(u"nul.m3u"_s, lines)), QStringList{u"/kept"_s});
    QCOMPARE(ReadPLSList(list(u"nul.pls"_s, QByteArray("[playlist]\nFile1=/tmp\0/x\nFile2=/kept\n", 37))),
             QStringList{u"/kept"_s});
}

void TestListReaders::missingAndUnreadable()
{
    QVERIFY(ReadTextList(root() + u"none.txt"_s).isEmpty());
    QVERIFY(ReadM3UList(root() + u"none.m3u"_s).isEmpty());
    QVERIFY(ReadPLSList(root() + u"none.pls"_s).isEmpty());
    QVERIFY_THROWS_EXCEPTION(MorvaneError, ReadM3UList(root() + u"lists"_s));
    QVERIFY_THROWS_EXCEPTION(MorvaneError, ReadPLSList(root() + u"lists"_s));
    if (geteuid() == 0)
        QSKIP("root reads every file");
    const QString file = list(u"locked.txt"_s, "/a\n");
    QCOMPARE(chmod(file.toUtf8().constData(), 0), 0);
    QVERIFY_THROWS_EXCEPTION(MorvaneError, ReadTextList(file));
    QVERIFY_THROWS_EXCEPTION(MorvaneError, ReadPLSList(file));
}

void TestListReaders::resolveKeepsTheCurrentDirectory()
{
    const QString before = WideGetCurrentDir();
    QCOMPARE(ResolveListPath(u"x/../y.mp3"_s, root() + u"lists"_s), root() + u"lists/y.mp3"_s);
    QCOMPARE(ResolveListPath(u"y.mp3"_s, root() + u"missing/"_s),
             WideIncludeTrailingPathDelimiter(before) + u"y.mp3"_s);
    QCOMPARE(ResolveListPath(u"y.mp3"_s, QString()), WideIncludeTrailingPathDelimiter(before) + u"y.mp3"_s);
    QCOMPARE(WideGetCurrentDir(), before);
}

QTEST_GUILESS_MAIN(TestListReaders)
#include "TestListReaders.moc"
