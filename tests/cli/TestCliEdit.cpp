#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>

using namespace Qt::Literals::StringLiterals;

class TestCliEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theEditorsLinesRenameByKey_data();
    void theEditorsLinesRenameByKey();
    void theEditorSeesTheNamesEscaped();
};

namespace {

CliRun RunWithEditor(const QString& editor, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"VISUAL"_s);
    environment.insert(u"EDITOR"_s, editor);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MORVANE_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    return FinishedRun(process);
}

/// The folder's file names as bytes (Qt's listing cannot hold a byte that is not UTF-8).
QByteArrayList NamesIn(const QString& folder)
{
    QByteArrayList names;
    DIR* listing = opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && name != "editor.sh" && name != "seen.txt")
            names.append(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

/// Empties the folder by the bytes of its names, which QTemporaryDir cannot all remove.
void RemoveFilesIn(const QString& folder)
{
    DIR* listing = opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = readdir(listing))
        unlinkat(dirfd(listing), entry->d_name, 0);
    closedir(listing);
}

} // namespace

void TestCliEdit::theEditorsLinesRenameByKey_data()
{
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("after");
    QTest::addColumn<QByteArray>("told");

    // The files a, b, c, with the keys 1, 2, 3.
    QTest::newRow("a changed line renames its file") << "printf '1\\ta\\n2\\tB.txt\\n3\\tc\\n' > \"$1\""_ba
                                                     << 0 << QByteArrayList{"B.txt", "a", "c"} << ""_ba;
    QTest::newRow("a deleted line leaves its file")
        << "printf '1\\tx\\n3\\tz\\n' > \"$1\""_ba << 0 << QByteArrayList{"b", "x", "z"} << ""_ba;
    QTest::newRow("swapped lines keep their files") << "printf '3\\tc3\\n2\\tb2\\n1\\ta1\\n' > \"$1\""_ba << 0
                                                    << QByteArrayList{"a1", "b2", "c3"} << ""_ba;
    QTest::newRow("a byte that is not UTF-8")
        << "printf '2\\tcaf\\\\xE9\\n' > \"$1\""_ba << 0 << QByteArrayList{"a", "c", "caf\xe9"} << ""_ba;
    QTest::newRow("a key given twice renames nothing")
        << "printf '1\\tx\\n1\\ty\\n' > \"$1\""_ba << 1 << QByteArrayList{"a", "b", "c"}
        << "the edited names: Line 2: number 1 was already on line 1"_ba;
    QTest::newRow("a broken escape renames nothing")
        << "printf '1\\tx\\\\q\\n' > \"$1\""_ba << 1 << QByteArrayList{"a", "b", "c"}
        << "Line 1: invalid escape sequence"_ba;
    QTest::newRow("an editor that fails renames nothing")
        << "printf '1\\tx\\n' > \"$1\"; exit 1"_ba << 1 << QByteArrayList{"a", "b", "c"}
        << "the editor failed; nothing renamed"_ba;
    QTest::newRow("a text left as it was renames nothing")
        << "true"_ba << 1 << QByteArrayList{"a", "b", "c"}
        << "the names were left as they were; nothing renamed"_ba;
}

void TestCliEdit::theEditorsLinesRenameByKey()
{
    QFETCH(QByteArray, editor);
    QFETCH(int, status);
    QFETCH(QByteArrayList, after);
    QFETCH(QByteArray, told);

    QTemporaryDir dir;
    QStringList paths;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        paths.append(file.fileName());
    }
    const CliRun run =
        RunWithEditor(WriteEditor(dir, editor), QStringList{u"--edit"_s, u"--rename"_s} + paths);
    QVERIFY2(run.err.contains(told), run.err.constData());
    QCOMPARE(run.status, status);
    const QByteArrayList names = NamesIn(dir.path());
    RemoveFilesIn(dir.path());
    QCOMPARE(names, after);
}

// A name with a tab, a line feed and a byte that is not UTF-8 goes out escaped and comes
// back as the same bytes, with what the editor added.
void TestCliEdit::theEditorSeesTheNamesEscaped()
{
    QTemporaryDir dir;
    const QByteArray odd = QFile::encodeName(dir.path()) + "/tab\there\nline\xff";
    QVERIFY(::close(::open(odd.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
    const QString seen = dir.filePath(u"seen.txt"_s);
    // The path goes through standard input: an argument of QProcess cannot carry the byte.
    const CliRun run = RunWithEditor(
        WriteEditor(dir, "cp \"$1\" '" + QFile::encodeName(seen) + "'; sed -i 's/$/ 2/' \"$1\""),
        {u"--edit"_s, u"--rename"_s, u"-0"_s, u"-"_s}, odd + '\0');
    QVERIFY2(run.status == 0, run.err.constData());
    QFile written(seen);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), "1\ttab\\there\\nline\\xFF\n"_ba);
    const QByteArray renamed = odd + " 2";
    const bool exists = access(renamed.constData(), F_OK) == 0;
    RemoveFilesIn(dir.path());
    QVERIFY(exists);
}

QTEST_APPLESS_MAIN(TestCliEdit)
#include "TestCliEdit.moc"
