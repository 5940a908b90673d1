#include "app/Settings.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_Browse.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"

#include "support/DialogTesting.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// A folder whose name is not UTF-8: bytes 0xFF 0xFE.
const QString kOddName = DecodeFileName("odd\xff\xfe");

enum Option { Files = 1, Folders = 2, Subfolders = 4, Hidden = 8, SkipRoot = 16 };
} // namespace

class TestForm_Browse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pathsToAdd_data();
    void pathsToAdd();
    void selectionInDisplayOrderWithCtrlAndShift();
    void goToFolderIgnoresCaseAndTheFinalSeparator();
    void goToAFolderThatIsNotThereLeavesNothingCurrent();
    void statusCountsFoldersReadAndSelected();
    void linksAreNotListedAndVanishedFoldersAreEmpty();
    void aRightPressPicksTheFolderUnderThePointer();
    void enterAddsAndEscapeCloses();
    void optionsStartFromTheSettingsAndKeepTheirOwnValues();

private:
    QString at(const QString& relative) const { return m_root.filePath(relative); }
    void select(TForm_Browse& dialog, const QStringList& relatives);

    QTemporaryDir m_root;
};

void TestForm_Browse::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The home root would otherwise show the user's own folders.
    qputenv("HOME", QFile::encodeName(m_root.path()));
    for (const QString& folder : QStringList{u"A"_s, u"B/S1/S2"_s, u"H"_s, kOddName})
        QVERIFY(WideForceDirectories(at(folder)));
    for (const QString& file :
         QStringList{u"A/a.jpg"_s, u"A/b.txt"_s, u"H/.h.jpg"_s, u"B/S1/c.jpg"_s, kOddName + u"/x.jpg"_s})
        FileWriteContent(at(file), "x");
}

void TestForm_Browse::cleanupTestCase()
{
    // QDir cannot see a name that is not UTF-8, so the temporary folder could not go.
    WideDeleteFile(at(kOddName + u"/x.jpg"_s));
    rmdir(EncodeFileName(at(kOddName)).constData());
}

void TestForm_Browse::pathsToAdd_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("files of each folder in order, by the mask")
        << QStringList{u"A"_s, u"B"_s} << (Files | Subfolders) << u"*.jpg"_s
        << QStringList{u"A/a.jpg"_s, u"B/S1/c.jpg"_s};
    QTest::newRow("an empty mask takes every file")
        << QStringList{u"A"_s} << int(Files) << QString() << QStringList{u"A/a.jpg"_s, u"A/b.txt"_s};
    QTest::newRow("without subfolders only the folder's own files")
        << QStringList{u"B"_s} << int(Files) << u"*.*"_s << QStringList{};
    QTest::newRow("hidden files only when asked")
        << QStringList{u"H"_s} << int(Files) << u"*"_s << QStringList{};
    QTest::newRow("hidden files when asked")
        << QStringList{u"H"_s} << (Files | Hidden) << u"*"_s << QStringList{u"H/.h.jpg"_s};
    QTest::newRow("folders as files: the folder, then those below it")
        << QStringList{u"B"_s} << (Folders | Subfolders) << u"*.jpg"_s
        << QStringList{u"B"_s, u"B/S1"_s, u"B/S1/S2"_s};
    QTest::newRow("skipping root folders leaves only those below")
        << QStringList{u"B"_s} << (Folders | Subfolders | SkipRoot) << u"*"_s
        << QStringList{u"B/S1"_s, u"B/S1/S2"_s};
    QTest::newRow("folders as files without subfolders")
        << QStringList{u"B"_s} << int(Folders) << u"*"_s << QStringList{u"B"_s};
    QTest::newRow("files first, then folders")
        << QStringList{u"B"_s} << (Files | Folders | Subfolders) << u"*"_s
        << QStringList{u"B/S1/c.jpg"_s, u"B"_s, u"B/S1"_s, u"B/S1/S2"_s};
    QTest::newRow("neither option gives nothing")
        << QStringList{u"A"_s, u"B"_s} << int(Subfolders | Hidden) << u"*"_s << QStringList{};
    QTest::newRow("nothing selected gives nothing")
        << QStringList{} << (Files | Folders | Subfolders) << u"*"_s << QStringList{};
    QTest::newRow("a folder with its subfolder gives its files twice")
        << QStringList{u"B"_s, u"B/S1"_s} << (Files | Subfolders) << u"*"_s
        << QStringList{u"B/S1/c.jpg"_s, u"B/S1/c.jpg"_s};
    QTest::newRow("a name that is not UTF-8 keeps its bytes")
        << QStringList{kOddName} << (Files | Folders) << u"*.jpg"_s
        << QStringList{kOddName + u"/x.jpg"_s, kOddName};
}

void TestForm_Browse::select(TForm_Browse& dialog, const QStringList& relatives)
{
    auto* tree = Find<QTreeView>(dialog, u"TreeView"_s);
    QModelIndexList chosen;
    for (const QString& relative : relatives) {
        dialog.SelectPath(at(relative));
        QVERIFY2(tree->currentIndex().isValid(), qPrintable(relative));
        chosen.append(tree->currentIndex());
    }
    tree->clearSelection();
    for (const QModelIndex& index : chosen)
        tree->selectionModel()->select(index, QItemSelectionModel::Select);
}

void TestForm_Browse::pathsToAdd()
{
    QFETCH(QStringList, selected);
    QFETCH(int, options);
    QFETCH(QString, mask);
    QFETCH(QStringList, expected);

    TSettings settings;
    settings.SkipRootFoldersAsFiles = options & SkipRoot;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    Find<QCheckBox>(dialog, u"CheckBox_AddFilesFromFolders"_s)->setChecked(options & Files);
    Find<QCheckBox>(dialog, u"CheckBox_AddFoldersAsFiles"_s)->setChecked(options & Folders);
    Find<QCheckBox>(dialog, u"CheckBox_IncludeSubfolders"_s)->setChecked(options & Subfolders);
    Find<QCheckBox>(dialog, u"CheckBox_IncludeHiddenFiles"_s)->setChecked(options & Hidden);
    Find<QLineEdit>(dialog, u"Edit_Mask"_s)->setText(mask);
    select(dialog, selected);

    QStringList paths = dialog.GetPathsToAdd();
    QStringList expectedPaths;
    for (const QString& relative : expected)
        expectedPaths.append(at(relative));
    // A folder's own files come in the order its directory lists them.
    if (mask.isEmpty())
        paths.sort();
    QCOMPARE(paths, expectedPaths);
    for (const QString& path : paths)
        QCOMPARE(DecodeFileName(EncodeFileName(path)), path);
}

void TestForm_Browse::selectionInDisplayOrderWithCtrlAndShift()
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.resize(500, 900);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = Find<QTreeView>(dialog, u"TreeView"_s);
    dialog.SelectPath(at(u"B/S1"_s));
    dialog.SelectPath(at(u"H"_s));
    const QModelIndex h = tree->currentIndex();
    dialog.SelectPath(at(u"A"_s));
    const QModelIndex a = tree->currentIndex();
    dialog.SelectPath(at(u"B/S1"_s));
    const QModelIndex s1 = tree->currentIndex();

    // S1 stays selected; Ctrl adds H, Shift from H back to A takes the visible rows between.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualRect(h).center());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ShiftModifier, tree->visualRect(a).center());
    QVERIFY(tree->selectionModel()->isSelected(s1));
    QCOMPARE(dialog.GetSelectedFolders(), (QStringList{at(u"A"_s), at(u"B"_s), at(u"B/S1"_s), at(u"H"_s)}));
}

void TestForm_Browse::goToFolderIgnoresCaseAndTheFinalSeparator()
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    dialog.SelectPath(at(u"A"_s));
    const QString typed = at(u"b/s1/"_s).toUpper();
    ScriptedPrompts answers([&](const PromptRequest&) { return PromptReply{PromptButton::Ok, typed, {}}; });
    Find<QAction>(dialog, u"MenuItem_GoToFolder"_s)->trigger();

    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().title, u"Открыть папку"_s);
    QCOMPARE(answers.asked().front().text, u"Введите полный путь к папке, которую вы хотите открыть:"_s);
    QCOMPARE(answers.asked().front().value, at(u"A"_s));
    QCOMPARE(dialog.GetSelectedFolders(), QStringList{at(u"B/S1"_s)});
}

void TestForm_Browse::goToAFolderThatIsNotThereLeavesNothingCurrent()
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    dialog.SelectPath(at(u"A"_s));
    ScriptedPrompts answers([&](const PromptRequest& request) {
        return PromptReply{PromptButton::Ok, request.value + u"/missing"_s, {}};
    });
    Find<QAction>(dialog, u"MenuItem_GoToFolder"_s)->trigger();
    QVERIFY(!Find<QTreeView>(dialog, u"TreeView"_s)->currentIndex().isValid());
    QVERIFY(dialog.GetSelectedFolders().isEmpty());

    // The typed path is offered again next time.
    Find<QAction>(dialog, u"MenuItem_GoToFolder"_s)->trigger();
    QCOMPARE(answers.asked().back().value, at(u"A/missing"_s));
}

void TestForm_Browse::statusCountsFoldersReadAndSelected()
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    auto* status = Find<QStatusBar>(dialog, u"StatusBar"_s);
    auto* tree = Find<QTreeView>(dialog, u"TreeView"_s);
    const int roots = tree->model()->rowCount();
    QCOMPARE(status->currentMessage(), TForm_Browse::statusFormat().arg(roots).arg(0));

    dialog.SelectPath(at(u"B"_s));
    const QModelIndex b = tree->currentIndex();
    tree->expand(b);
    const int counted = status->currentMessage().section(u' ', 1, 1).toInt();
    tree->expand(tree->model()->index(0, 0, b));
    QCOMPARE(status->currentMessage(), TForm_Browse::statusFormat().arg(counted + 1).arg(1));

    dialog.SelectPath(at(u"A"_s));
    tree->selectionModel()->select(b, QItemSelectionModel::Select);
    QCOMPARE(status->currentMessage(), TForm_Browse::statusFormat().arg(counted + 1).arg(2));
}

void TestForm_Browse::linksAreNotListedAndVanishedFoldersAreEmpty()
{
    QVERIFY(
        symlink(QFile::encodeName(at(u"B"_s)).constData(), QFile::encodeName(at(u"B/S1/loop"_s)).constData())
        == 0);
    QVERIFY(WideForceDirectories(at(u"V/gone"_s)));
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    auto* tree = Find<QTreeView>(dialog, u"TreeView"_s);
    dialog.SelectPath(at(u"B/S1"_s));
    tree->expand(tree->currentIndex());
    QCOMPARE(tree->model()->rowCount(tree->currentIndex()), 1);

    dialog.SelectPath(at(u"V"_s));
    const QModelIndex v = tree->currentIndex();
    QVERIFY(tree->model()->hasChildren(v));
    QVERIFY(rmdir(QFile::encodeName(at(u"V/gone"_s)).constData()) == 0);
    QVERIFY(rmdir(QFile::encodeName(at(u"V"_s)).constData()) == 0);
    tree->expand(v);
    QCOMPARE(tree->model()->rowCount(v), 0);
    unlink(QFile::encodeName(at(u"B/S1/loop"_s)).constData());
}

void TestForm_Browse::aRightPressPicksTheFolderUnderThePointer()
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.resize(500, 900);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = Find<QTreeView>(dialog, u"TreeView"_s);
    select(dialog, {u"A"_s, u"H"_s});
    dialog.SelectPath(at(u"B"_s));
    const QModelIndex b = tree->currentIndex();
    select(dialog, {u"A"_s, u"H"_s});

    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, tree->visualRect(b).center());
    QCOMPARE(dialog.GetSelectedFolders(), QStringList{at(u"B"_s)});
    Find<QAction>(dialog, u"MenuItem_CollapseAll"_s)->trigger();
    const QPoint below(5, tree->viewport()->height() - 2);
    QVERIFY(!tree->indexAt(below).isValid());
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, below);
    QVERIFY(dialog.GetSelectedFolders().isEmpty());
}

void TestForm_Browse::enterAddsAndEscapeCloses()
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    auto* tree = Find<QTreeView>(dialog, u"TreeView"_s);
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    dialog.show();
    QTest::keyClick(tree, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestForm_Browse::optionsStartFromTheSettingsAndKeepTheirOwnValues()
{
    TSettings settings;
    settings.AddFilesFromFolders = false;
    settings.IncludeHiddenFiles = true;
    TForm_Browse dialog(settings, nullptr);
    auto* files = Find<QCheckBox>(dialog, u"CheckBox_AddFilesFromFolders"_s);
    QVERIFY(!files->isChecked());
    QVERIFY(Find<QCheckBox>(dialog, u"CheckBox_IncludeHiddenFiles"_s)->isChecked());
    files->setChecked(true);
    settings.AddFilesFromFolders = false;
    dialog.show();
    dialog.hide();
    dialog.show();
    QVERIFY(files->isChecked());
}

QTEST_MAIN(TestForm_Browse)
#include "TestForm_Browse.moc"
