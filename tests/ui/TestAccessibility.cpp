#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "rules/TRuleCase.h"
#include "support/EveryDialog.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableAccessible.h"
#include "ui/files/FilesTableView.h"
#include "util/FileOperations.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString NameOf(QObject* object)
{
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(object);
    return reader ? reader->text(QAccessible::Name) : QString();
}

/// Every control the keyboard can reach is read with a name.
void VerifyNamed(QWidget& window, const QString& where)
{
    window.show();
    QApplication::processEvents();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &window || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        // A field of a spin box or a combo box is read as part of it.
        if (widget->focusProxy())
            continue;
        QVERIFY2(!NameOf(widget).trimmed().isEmpty(),
                 qPrintable(where + u": "_s + QString::fromLatin1(widget->metaObject()->className()) + u" "_s
                            + widget->objectName()));
    }
}

/// Every name a reader can reach under `node`.
void CollectNames(QAccessibleInterface* node, QStringList& names, int depth = 0)
{
    if (!node || depth > 12)
        return;
    names.append(node->text(QAccessible::Name));
    for (int child = 0; child < node->childCount(); ++child)
        CollectNames(node->child(child), names, depth + 1);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theMainWindowReadsItsControlsAndEachRowsState();
    void theTableReadsTheColumnsShownInTheirOrder();
    void everyDialogNamesItsControls();
};

void TestAccessibility::theMainWindowReadsItsControlsAndEachRowsState()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Photo.JPG"_s);
    FileWriteContent(file, "x");
    const QString album = folder.filePath(u"Album"_s);
    QVERIFY(QDir().mkdir(album));
    TSettings settings;
    settings.AddFoldersAsFiles = true;
    settings.AddFilesFromFolders = false;
    // Whatever the preview finds is told, not asked.
    ScriptedPrompts prompts([](const PromptRequest&) { return press(PromptButton::Ok); });
    TForm_Main window(settings, folder.filePath(u"presets/"_s));
    VerifyNamed(window, u"empty window"_s);
    // The hint over the empty table is read with the table.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window.filesView());
    QCOMPARE(table->text(QAccessible::Name), u"Файлы"_s);
    QCOMPARE(table->text(QAccessible::Description), settings.DragFilesText);

    TRuleCase lower;
    lower.What = TRuleCase::Style::AllLower;
    window.rules().AddRuleItem(&lower);
    window.AddPaths({file, album});
    VerifyNamed(window, u"window with files"_s);
    QVERIFY(table->text(QAccessible::Description).isEmpty());

    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    const FilesTableModel& model = window.filesModel();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString state = FilesTableModel::StateText(*model.Entry(row));
        QVERIFY(!state.isEmpty());
        QCOMPARE(cells->cellAt(row, fcState)->text(QAccessible::Name), state);
        QCOMPARE(model.index(row, fcState).data(Qt::ToolTipRole).toString(), state);
    }

    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(&window), names);
    QVERIFY(!names.contains(u"->"_s));
    QVERIFY(names.contains(u"Доб. файлы"_s));
}

void TestAccessibility::theTableReadsTheColumnsShownInTheirOrder()
{
    QTemporaryDir folder;
    QStringList files;
    for (const QString& name : {u"a.txt"_s, u"b.jpg"_s}) {
        files.append(folder.filePath(name));
        FileWriteContent(files.back(), "x");
    }
    TSettings settings;
    TForm_Main window(settings, folder.filePath(u"presets/"_s));
    window.show();
    window.AddPaths(files);
    FilesTableView& view = window.filesView();
    // The name column hidden, the extension shown and moved before the new name.
    QHeaderView* header = view.horizontalHeader();
    header->setSectionHidden(fcName, true);
    header->setSectionHidden(fcExtension, false);
    header->moveSection(header->visualIndex(fcExtension), header->visualIndex(fcNewName));
    const QList<int> shown{fcState, fcExtension, fcNewName};

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    const FilesTableModel& model = window.filesModel();
    QCOMPARE(cells->columnCount(), shown.size());
    QCOMPARE(table->childCount(), (model.rowCount() + 1) * shown.size());
    for (int column = 0; column < shown.size(); ++column) {
        const QString caption = model.headerData(shown[column], Qt::Horizontal).toString();
        QCOMPARE(cells->columnDescription(column), caption);
        QCOMPARE(table->child(column)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->child(column)->text(QAccessible::Name), caption);
        for (int row = 0; row < model.rowCount(); ++row) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0), table->child(column));
            QCOMPARE(table->indexOfChild(cell), (row + 1) * shown.size() + column);
            if (shown[column] != fcState)
                QCOMPARE(cell->text(QAccessible::Name), model.index(row, shown[column]).data().toString());
        }
    }

    view.selectionModel()->select(model.index(1, fcName),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(cells->selectedRows(), QList<int>{1});
    QVERIFY(cells->cellAt(1, 2)->tableCellInterface()->isSelected());
    QVERIFY(!cells->cellAt(0, 2)->tableCellInterface()->isSelected());

    // The focused cell is the one the user is on, also after a column moves; focus events
    // name it by the same number (Qt's own would count the hidden columns).
    QApplication::setActiveWindow(&window);
    view.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto verifyFocused = [&](int row, int column, const QString& text) {
        QAccessibleInterface* focused = table->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), text);
        QCOMPARE(focused->tableCellInterface()->rowIndex(), row);
        QCOMPARE(focused->tableCellInterface()->columnIndex(), column);
        QVERIFY(focused->state().focused);
        QCOMPARE(table->child(FilesTableAccessible::childIndex(view, view.currentIndex())), focused);
    };
    view.setCurrentIndex(model.index(1, fcExtension));
    verifyFocused(1, 1, u".jpg"_s);
    header->moveSection(header->visualIndex(fcNewName), header->visualIndex(fcExtension));
    view.setCurrentIndex(model.index(0, fcExtension));
    verifyFocused(0, 2, u".txt"_s);
}

void TestAccessibility::everyDialogNamesItsControls()
{
    VisitEveryDialog([](QWidget& dialog, const QString& where) {
        VerifyNamed(dialog, where);
        if (where != u"browse")
            return;
        QStringList names;
        CollectNames(QAccessible::queryAccessibleInterface(&dialog), names);
        QVERIFY(!names.contains(u"1"_s)); // the hidden header of the folder tree
    });
}

QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
