#include "rules/TranslitAlphabets.h"

#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using SaveResult = TranslitAlphabets::SaveResult;

Q_DECLARE_METATYPE(TranslitAlphabets::SaveResult)

namespace {

// Written byte for byte under a raw name, so names that are not UTF-8 can be made too.
void writeRawFile(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), content.size()), content.size());
    ::close(fd);
}

QByteArray readRawFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const auto kYes = [] { return true; };
const auto kNo = [] { return false; };

} // namespace

class TestTranslitAlphabets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveWritesTheTextAsItStands();
    void saveRefuses_data();
    void saveRefuses();
    void saveReplacesOnlyWhenConfirmed();
    void listsAlphabetFilesOfEveryFolder();
    void load_data();
    void load();
    void loadOfAnUnreadableFileRaises();
};

void TestTranslitAlphabets::saveWritesTheTextAsItStands()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/data/Translits/"_s;
    TranslitAlphabets alphabets({folder});

    QCOMPARE(alphabets.save(u" a&b "_s, u"ж=zh\r\nа=a"_s, kNo), SaveResult::Saved);
    QCOMPARE(readRawFile(folder + u"ab.txt"_s), QByteArray("\xD0\xB6=zh\r\n\xD0\xB0=a"));
    QCOMPARE(alphabets.lastName(), u"ab"_s);
    QCOMPARE(alphabets.list(), QStringList{u"ab"_s});
}

void TestTranslitAlphabets::saveRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SaveResult>("result");

    QTest::newRow("slash") << u"a/b"_s << SaveResult::InvalidName;
    QTest::newRow("question mark") << u"a?"_s << SaveResult::InvalidName;
    QTest::newRow("blanks and ampersands only") << u" & \t"_s << SaveResult::NoName;
}

void TestTranslitAlphabets::saveRefuses()
{
    QFETCH(QString, name);
    QFETCH(SaveResult, result);

    QTemporaryDir dir;
    TranslitAlphabets alphabets({dir.path()});
    QCOMPARE(alphabets.save(name, u"a=b"_s, kYes), result);
    QCOMPARE(alphabets.list(), QStringList());
    QCOMPARE(alphabets.lastName(), QString());
}

void TestTranslitAlphabets::saveReplacesOnlyWhenConfirmed()
{
    QTemporaryDir dir;
    TranslitAlphabets alphabets({dir.path()});
    const QString path = dir.path() + u"/ru.txt"_s;
    QCOMPARE(alphabets.save(u"ru"_s, u"old"_s, kNo), SaveResult::Saved);

    int asked = 0;
    QCOMPARE(alphabets.save(u"ru"_s, u"new"_s,
                            [&] {
                                ++asked;
                                return false;
                            }),
             SaveResult::NotReplaced);
    QCOMPARE(readRawFile(path), QByteArray("old"));
    QCOMPARE(alphabets.save(u"ru"_s, u"new"_s,
                            [&] {
                                ++asked;
                                return true;
                            }),
             SaveResult::Saved);
    QCOMPARE(readRawFile(path), QByteArray("new"));
    QCOMPARE(asked, 2);
}

void TestTranslitAlphabets::listsAlphabetFilesOfEveryFolder()
{
    QTemporaryDir user;
    QTemporaryDir shipped;
    const QByteArray userPath = EncodeFileName(user.path());
    const QByteArray shippedPath = EncodeFileName(shipped.path());
    writeRawFile(userPath + "/mine.txt", "user");
    writeRawFile(userPath + "/\xFF.txt", "raw name");
    writeRawFile(userPath + "/notes.doc", "");
    writeRawFile(userPath + "/upper.TXT", "");
    QVERIFY(::mkdir(QByteArray(userPath + "/folder.txt").constData(), 0755) == 0);
    QVERIFY(::symlink("mine.txt", QByteArray(userPath + "/link.txt").constData()) == 0);
    QVERIFY(::symlink("nowhere", QByteArray(userPath + "/gone.txt").constData()) == 0);
    writeRawFile(shippedPath + "/mine.txt", "shipped");
    writeRawFile(shippedPath + "/gone.txt", "shipped");
    writeRawFile(shippedPath + "/ru.txt", "");

    TranslitAlphabets alphabets({user.path(), shipped.path()});
    // The first folder's files come first, each folder's in name order.
    QCOMPARE(alphabets.list(),
             (QStringList{u"link"_s, u"mine"_s, DecodeFileName("\xFF"), u"gone"_s, u"ru"_s}));

    // The user's own file hides the shipped one; a name that is not UTF-8 still loads.
    QCOMPARE(alphabets.load(u"mine"_s), u"user"_s);
    // A link that leads nowhere is no alphabet, so it hides nothing.
    QCOMPARE(alphabets.load(u"gone"_s), u"shipped"_s);
    QCOMPARE(alphabets.load(DecodeFileName("\xFF")), u"raw name"_s);
    // QTemporaryDir cannot remove a name that is not UTF-8.
    QCOMPARE(::unlink(QByteArray(userPath + "/\xFF.txt").constData()), 0);
}

void TestTranslitAlphabets::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text as written") << QByteArray("\xD0\xB6=zh\r\nq=") << u"ru"_s << u"ж=zh\r\nq="_s;
    // Shown and kept with the program's own line breaks, whatever the editor that wrote the file.
    QTest::newRow("LF line ends") << QByteArray("\xD0\xB6=zh\n\nq=\n") << u"ru"_s << u"ж=zh\r\n\r\nq="_s;
    QTest::newRow("lone CR line ends") << QByteArray("\xD0\xB6=zh\rq=") << u"ru"_s << u"ж=zh\r\nq="_s;
    QTest::newRow("trimmed at both ends") << QByteArray("\r\n \t\xD0\xB6=zh\r\n\r\n") << u"ru"_s << u"ж=zh"_s;
    QTest::newRow("ampersands of the caption go") << QByteArray("a=b") << u"&r&u"_s << u"a=b"_s;
    QTest::newRow("not UTF-8 gives nothing") << QByteArray("\xE6=zh") << u"ru"_s << QString();
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "a=b")
                                             << u"ru"_s << u"a=b"_s;
    QTest::newRow("missing file gives nothing") << QByteArray("a=b") << u"other"_s << QString();
}

void TestTranslitAlphabets::load()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, caption);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    writeRawFile(EncodeFileName(dir.path()) + "/ru.txt", content);
    TranslitAlphabets alphabets({dir.path()});
    QCOMPARE(alphabets.load(caption), expected);
    QCOMPARE(alphabets.lastName(), caption.remove(u'&'));
}

void TestTranslitAlphabets::loadOfAnUnreadableFileRaises()
{
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    const QByteArray path = EncodeFileName(dir.path()) + "/ru.txt";
    writeRawFile(path, "a=b");
    QVERIFY(::chmod(path.constData(), 0) == 0);
    TranslitAlphabets alphabets({dir.path()});
    QVERIFY_THROWS_EXCEPTION(MorvaneError, alphabets.load(u"ru"_s));
}

QTEST_GUILESS_MAIN(TestTranslitAlphabets)
#include "TestTranslitAlphabets.moc"
