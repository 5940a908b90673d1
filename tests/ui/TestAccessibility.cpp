#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "rules/TRuleCase.h"
#include "support/EveryDialog.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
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
    ScriptedPrompts prompts([](const PromptRequest&) { return Press(TPromptButton::Ok); });
    TForm_Main window(settings, folder.filePath(u"presets/"_s));
    VerifyNamed(window, u"empty window"_s);
    // The hint over the empty table is read with the table.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window.FilesView());
    QCOMPARE(table->text(QAccessible::Name), u"Файлы"_s);
    QCOMPARE(table->text(QAccessible::Description), settings.DragFilesText);

    TRuleCase lower;
    lower.What = TRuleCase::Style::AllLower;
    window.Rules().AddRuleItem(&lower);
    window.AddPaths({file, album});
    VerifyNamed(window, u"window with files"_s);
    QVERIFY(table->text(QAccessible::Description).isEmpty());

    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    const FilesTableModel& model = window.FilesModel();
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
