#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "core/Validation.h"
#include "rules/TRuleInsert.h"
#include "ui/DesignPixels.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableView.h"
#include "ui/rules/RulesListView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMultiHash>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename Widget>
Widget* Find(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Widget*>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

QString MakeFile(const QTemporaryDir& folder, const QString& name, qint64 size = 0)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

QList<int> VisibleColumns(const FilesTableView& view)
{
    QList<int> shown;
    const QHeaderView* header = view.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            shown.append(header->logicalIndex(visual));
    return shown;
}

QStringList Names(const FilesTableModel& model)
{
    QStringList names;
    for (TRenFile* entry : model.Rows())
        names.append(entry->GetName());
    return names;
}

std::unique_ptr<TRule> PrefixRule(const QString& text)
{
    auto rule = std::make_unique<TRuleInsert>();
    rule->Text = text;
    rule->Where = TRuleInsert::Place::Prefix;
    return rule;
}

/// Runs `act` on the pop-up menu once it has opened.
void WhenMenuOpens(const std::function<void(QMenu&)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            qFatal("no menu opened");
        act(*menu);
        menu->close();
    });
}

QAction* ActionCalled(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    qFatal("no item %s", qPrintable(text));
}

} // namespace

class TestForm_Main : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_presetsFolder;
    std::unique_ptr<QTemporaryDir> m_filesFolder;
    TSettings m_settings;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<TForm_Main> m_window;

    TForm_Main& open()
    {
        m_window = std::make_unique<TForm_Main>(m_settings, m_presetsFolder->path() + u'/');
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("the window did not show");
        return *m_window;
    }

    /// Three files a.txt, b.txt, c.txt in the table.
    TForm_Main& openWithThreeFiles()
    {
        TForm_Main& window = open();
        window.AddPaths({MakeFile(*m_filesFolder, u"b.txt"_s), MakeFile(*m_filesFolder, u"a.txt"_s),
                         MakeFile(*m_filesFolder, u"c.txt"_s)});
        return window;
    }

private Q_SLOTS:
    void init()
    {
        m_settings = TSettings();
        m_presetsFolder = std::make_unique<QTemporaryDir>();
        m_filesFolder = std::make_unique<QTemporaryDir>();
        // Nothing here asks a question unless a case says so.
        m_prompts = std::make_unique<ScriptedPrompts>([](const PromptRequest& request) {
            qWarning("unexpected prompt: %s", qPrintable(request.text));
            return press(PromptButton::Cancel);
        });
    }

    void cleanup()
    {
        m_window.reset();
        m_prompts.reset();
    }

    void freshStartShowsTheDesignLayout()
    {
        TForm_Main& window = open();
        QCOMPARE(window.windowTitle(), u"Morvane  [by Talrik]"_s);
        for (const QString& name :
             {u"SpeedButton_AddFiles"_s, u"SpeedButton_AddFolder"_s, u"SpeedButton_Preview"_s,
              u"SpeedButton_Rename"_s, u"SpeedButton_AddRule"_s, u"SpeedButton_RemoveRule"_s,
              u"SpeedButton_OrderUp"_s, u"SpeedButton_OrderDown"_s, u"SpeedButton_Options"_s})
            QVERIFY2(Find<QToolButton>(window, name)->isVisible(), qPrintable(name));
        QCOMPARE(Find<QLabel>(window, u"StatusBar_Text"_s)->text(), u"0 файл(а,ов)"_s);
        auto* hint = Find<QLabel>(window, u"StaticText_DragFiles"_s);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), m_settings.DragFilesText);
        QVERIFY(qAbs(hint->geometry().center().x() - hint->parentWidget()->width() / 2) <= 1);
        QVERIFY(qAbs(hint->geometry().center().y() - hint->parentWidget()->height() / 2) <= 1);
        QCOMPARE(VisibleColumns(window.filesView()), (QList<int>{fcState, fcName, fcNewName}));
        QVERIFY(Find<QWidget>(window, u"ListView_Rules"_s)->height() >= 50);
    }

    // Tests, presets and scripts reach commands by their names.
    void everyNamedActionHasANameOfItsOwn()
    {
        QMultiHash<QString, QString> captionsByName;
        for (const QAction* action : open().findChildren<QAction*>())
            if (!action->objectName().isEmpty() && !action->objectName().startsWith(u"qt_"_s))
                captionsByName.insert(action->objectName(), action->text());
        for (const QString& name : captionsByName.uniqueKeys())
            QVERIFY2(captionsByName.count(name) == 1,
                     qPrintable(name + u": "_s + captionsByName.values(name).join(u" | "_s)));
    }

    void fittedColumnsLeaveTheirSlackToTheNewNames()
    {
        TForm_Main& window = openWithThreeFiles();
        window.resize(900, 500);
        QApplication::processEvents();
        window.FitColumns();
        const FilesTableView& view = window.filesView();
        const QHeaderView* header = view.horizontalHeader();
        QCOMPARE(header->length(), view.viewport()->width());
        // The other columns keep their fitted widths.
        QVERIFY(header->sectionSize(fcName) < view.viewport()->width() / 3);
    }

    void theStepsShareTheToolBarWidth()
    {
        TForm_Main& window = open();
        window.resize(1000, 500);
        QApplication::processEvents();
        auto* bar = Find<QWidget>(window, u"ToolBar_Main"_s);
        const int width = bar->width();
        QCOMPARE(Find<QToolButton>(window, u"SpeedButton_AddFiles"_s)->width(), qRound(width * 0.17));
        QCOMPARE(Find<QToolButton>(window, u"SpeedButton_AddFolder"_s)->width(), qRound(width * 0.18));
        QCOMPARE(Find<QToolButton>(window, u"SpeedButton_Preview"_s)->width(), qRound(width * 0.26));
        QCOMPARE(Find<QToolButton>(window, u"SpeedButton_Rename"_s)->geometry().right(), width - 1);
    }

    void statusTipsLeaveTheFileCountInSight()
    {
        TForm_Main& window = openWithThreeFiles();
        auto* count = Find<QLabel>(window, u"StatusBar_Text"_s);
        QStatusTipEvent tip(u"Добавить файлы"_s);
        QApplication::sendEvent(Find<QToolButton>(window, u"SpeedButton_AddRule"_s), &tip);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), u"3 файл(а,ов) (0 bytes)"_s);
    }

    void theStatusBarCountsFilesAndTheirSize()
    {
        TForm_Main& window = open();
        window.AddPaths({MakeFile(*m_filesFolder, u"one"_s, 1024), MakeFile(*m_filesFolder, u"two"_s, 2048)});
        auto* status = Find<QLabel>(window, u"StatusBar_Text"_s);
        QCOMPARE(status->text(), u"2 файл(а,ов) (3 Kb)"_s);
        window.AddPaths({MakeFile(*m_filesFolder, u"three"_s, 10)});
        QCOMPARE(status->text(), u"3 файл(а,ов) (3"_s + QLocale().decimalPoint() + u"01 Kb)"_s);
        QVERIFY(!Find<QLabel>(window, u"StaticText_DragFiles"_s)->isVisible());
        window.ClearTable();
        QCOMPARE(status->text(), u"0 файл(а,ов)"_s);
    }

    void headerClicksSortAndHidingTheSortColumnDropsTheMark()
    {
        TForm_Main& window = openWithThreeFiles();
        FilesTableView& view = window.filesView();
        QHeaderView* header = view.horizontalHeader();
        const QPoint nameHeader(header->sectionViewportPosition(fcName) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
        QCOMPARE(Names(window.filesModel()), (QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
        QCOMPARE(Names(window.filesModel()), (QStringList{u"c.txt"_s, u"b.txt"_s, u"a.txt"_s}));
        QCOMPARE(header->sortIndicatorSection(), int(fcName));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QTest::mouseClick(header->viewport(), Qt::RightButton, {}, nameHeader);
        QCOMPARE(header->sortIndicatorSection(), int(fcName)); // other buttons do not sort

        WhenMenuOpens([](QMenu& menu) {
            QCOMPARE(menu.objectName(), u"VTHPopupMenu_Files"_s);
            QVERIFY(!ActionCalled(menu, u"Состояние"_s)->isEnabled());
            QVERIFY(ActionCalled(menu, u"Отменить сортировку"_s));
            ActionCalled(menu, u"Имя"_s)->trigger();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, nameHeader,
                                  header->viewport()->mapToGlobal(nameHeader));
        QApplication::sendEvent(header->viewport(), &request);
        QVERIFY(header->isSectionHidden(fcName));
        QCOMPARE(window.filesModel().SortColumn(), -1);
        QVERIFY(header->sortIndicatorSection() == -1 || header->sortIndicatorSection() >= header->count());
        QCOMPARE(Names(window.filesModel()), (QStringList{u"c.txt"_s, u"b.txt"_s, u"a.txt"_s}));
    }

    void theColumnLayoutIsRestoredAndStored()
    {
        m_settings.FilesTableColumns = u"3|0|99|x|"_s;
        TForm_Main& window = open();
        QCOMPARE(VisibleColumns(window.filesView()), (QList<int>{fcName, fcState}));
        window.filesView().setColumnLayout(u"0|5|4|"_s);
        window.close();
        QCOMPARE(m_settings.FilesTableColumns, u"0|5|4|"_s);
    }

    void theHeaderMenuChoosesTheMetaTagColumnsTag()
    {
        m_settings.FilesTableMetaTag = u"no such tag"_s; // read as the default
        TForm_Main& window = open();
        FilesTableView& view = window.filesView();
        QHeaderView* header = view.horizontalHeader();
        QVERIFY(header->isSectionHidden(fcMetaTag));
        QCOMPARE(window.filesModel().MetaTagColumn(), TMetaTagType::EXIF_Date);
        WhenMenuOpens([](QMenu& menu) {
            auto* tags = menu.findChild<QMenu*>(u"PopupMenu_MetaTagColumn"_s);
            QVERIFY(tags);
            QVERIFY(ActionCalled(*tags, u"EXIF_Date"_s)->isChecked());
            ActionCalled(*tags, u"EXIF_DateTaken"_s)->trigger();
        });
        const QPoint somewhere(5, header->height() / 2);
        QContextMenuEvent request(QContextMenuEvent::Mouse, somewhere,
                                  header->viewport()->mapToGlobal(somewhere));
        QApplication::sendEvent(header->viewport(), &request);
        QVERIFY(!header->isSectionHidden(fcMetaTag));
        QCOMPARE(window.filesModel().headerData(fcMetaTag, Qt::Horizontal).toString(), u":EXIF_DateTaken:"_s);
        window.close();
        QCOMPARE(m_settings.FilesTableMetaTag, u"EXIF_DateTaken"_s);
        QVERIFY(m_settings.FilesTableColumns.contains(QString::number(fcMetaTag) + u'|'));
    }

    void aLayoutWithoutIntegersKeepsTheDesign()
    {
        m_settings.FilesTableColumns = u"x||y"_s;
        TForm_Main& window = open();
        QCOMPARE(VisibleColumns(window.filesView()), (QList<int>{fcState, fcName, fcNewName}));
    }

    void junkPlacementIsKeptInsideTheDesktop_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("negative") << -500 << -20 << 400 << 300;
        QTest::newRow("huge") << 100000 << 100000 << 100000 << 100000;
        QTest::newRow("zero size") << 0 << 0 << 0 << 0;
    }

    void junkPlacementIsKeptInsideTheDesktop()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, width);
        QFETCH(int, height);
        m_settings.RememberLocation = true;
        m_settings.PosX = x;
        m_settings.PosY = y;
        m_settings.Width = width;
        m_settings.Height = height;
        TForm_Main& window = open();
        const QRect desktop = window.screen()->virtualGeometry();
        QVERIFY(window.x() >= desktop.left() && window.y() >= desktop.top());
        QVERIFY(window.width() <= desktop.width() && window.height() <= desktop.height());
        QVERIFY(window.x() + window.width() <= desktop.x() + desktop.width());
        window.close();
        QCOMPARE(m_settings.Width, window.width());
    }

    void editingANewNameKeepsWhatWasTypedAndEscapeKeepsTheOld()
    {
        TForm_Main& window = openWithThreeFiles();
        FilesTableView& view = window.filesView();
        auto* item = window.PopupMenu_Files()->addAction(u"Удалить выделенное"_s);
        item->setShortcut(Qt::Key_Delete);
        view.selectRow(0);
        TRenFile* entry = window.filesModel().Entry(0);
        const QString before = entry->GetNewName();

        view.editNewName();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QVERIFY(!view.popupMenu());
        QVERIFY(!item->isEnabled()); // its shortcut must not act on the rows meanwhile
        QTest::keyClicks(editor, u"zzz"_s);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(entry->GetNewName(), before);
        QCOMPARE(view.popupMenu(), window.PopupMenu_Files());
        QVERIFY(item->isEnabled());

        entry->State = rsValid;
        view.editNewName();
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->setText(u"  spaced name "_s);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits from the event loop
        QCOMPARE(entry->GetNewName(), u"  spaced name "_s);
        QCOMPARE(entry->State, rsValid);
        QVERIFY(view.popupMenu());
    }

    void aRightClickSelectsTheRowUnderTheMouse()
    {
        TForm_Main& window = openWithThreeFiles();
        FilesTableView& view = window.filesView();
        view.selectRow(0);
        const QPoint third = view.visualRect(window.filesModel().index(2, fcName)).center();
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, third);
        QCOMPARE(view.selectedRows(), (std::vector<int>{2}));
        view.selectAll();
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, third);
        QCOMPARE(view.selectedRows().size(), size_t(3));
    }

    void deletingSelectedRowsFocusesTheRowAbove()
    {
        TForm_Main& window = openWithThreeFiles();
        FilesTableView& view = window.filesView();
        view.selectRow(1);
        window.DeleteSelectedRows();
        QCOMPARE(window.files().Count(), 2);
        QCOMPARE(view.currentIndex().row(), 0);
        QVERIFY(view.selectedRows().empty());
        window.DeleteSelectedRows(); // nothing chosen, nothing goes
        QCOMPARE(window.files().Count(), 2);
        QCOMPARE(Find<QLabel>(window, u"StatusBar_Text"_s)->text(), u"2 файл(а,ов) (0 bytes)"_s);
        window.DeleteRowsByMark(MarkState::Checked);
        QCOMPARE(window.files().Count(), 0);
    }

    static void closeTheEditorItOpens()
    {
        QTimer::singleShot(0, [] {
            if (QWidget* editor = QApplication::activeModalWidget())
                editor->close();
        });
    }

    void theRulesListNumbersRowsAndTicksWithoutAChange()
    {
        TForm_Main& window = open();
        auto* hint = Find<QLabel>(window, u"StaticText_AddRules"_s);
        QVERIFY(hint->isVisible());
        QSignalSpy added(&window, &TForm_Main::addRuleRequested);
        closeTheEditorItOpens();
        QTest::mouseClick(hint, Qt::LeftButton);
        QCOMPARE(added.count(), 1);

        m_settings.AutoPreviewOnRulesChange = false;
        window.rules().AddRuleItem(PrefixRule(u"x"_s).get());
        window.rules().AddRuleItem(PrefixRule(u"y"_s).get());
        QVERIFY(!hint->isVisible());
        RulesListView& view = window.rulesView();
        QCOMPARE(view.model()->data(view.model()->index(1, 0)).toString(), u"2"_s);
        QCOMPARE(view.model()->data(view.model()->index(0, 1)).toString(), u"Insert"_s);

        QSignalSpy changed(&window.rules(), &RuleList::RulesChanged);
        QVERIFY(view.model()->setData(view.model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(!window.rules().Item(0).Enabled);
        QCOMPARE(changed.count(), 0);

        QSignalSpy edited(&window, &TForm_Main::editRuleRequested);
        view.selectRule(1);
        closeTheEditorItOpens();
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           view.visualRect(view.model()->index(1, 1)).center());
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.front().front().toInt(), 1);
    }

    void aRuleDropLandsOnTheRowThePartSays()
    {
        TForm_Main& window = open();
        m_settings.AutoPreviewOnRulesChange = false;
        for (const QString& text : {u"a"_s, u"b"_s, u"c"_s})
            window.rules().AddRuleItem(PrefixRule(text).get());
        RulesListView& view = window.rulesView();
        const QRect second = view.visualRect(view.model()->index(1, 1));
        const QRect last = view.visualRect(view.model()->index(2, 1));
        QCOMPARE(view.dropTargetRow(second.center()), 1);
        QCOMPARE(view.dropTargetRow(QPoint(second.center().x(), last.bottom() + 20)), 2);
        QCOMPARE(view.dropTargetRow(QPoint(second.center().x(), -1)), 0);
    }

    void theTableUpdateRunsTheAfterAddingSteps()
    {
        m_settings.AutoPreviewOnFilesAdded = true;
        m_settings.AutoPreviewOnRulesChange = false;
        TForm_Main& window = open();
        window.rules().AddRuleItem(PrefixRule(u"new_"_s).get());
        window.filesModel().sort(fcName, Qt::DescendingOrder);
        window.AddPaths({MakeFile(*m_filesFolder, u"a.txt"_s), MakeFile(*m_filesFolder, u"b.txt"_s)});
        // Previewed, validated and sorted again.
        QCOMPARE(Names(window.filesModel()), (QStringList{u"b.txt"_s, u"a.txt"_s}));
        QCOMPARE(window.filesModel().Entry(0)->GetNewName(), u"new_b.txt"_s);
        QCOMPARE(window.filesModel().Entry(0)->State, rsValid);

        window.filesModel().sort(fcNewName, Qt::AscendingOrder);
        window.PreviewFiles();
        QCOMPARE(window.filesModel().SortColumn(), -1); // a preview drops a sort by new name
    }

    void realTimePreviewShowsEachRowAndLeavesNoSelection()
    {
        m_settings.PreviewRealTimeUpdate = true;
        m_settings.AutoPreviewOnRulesChange = false;
        TForm_Main& window = openWithThreeFiles();
        window.rules().AddRuleItem(PrefixRule(u"rt_"_s).get());
        window.PreviewFiles();
        for (TRenFile* entry : window.filesModel().Rows())
            QCOMPARE(entry->GetNewName(), u"rt_"_s + entry->GetName());
        QVERIFY(window.filesView().selectedRows().empty());
    }

    void aMissingOrForeignPresetFileIsAnErrorAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a preset") << QByteArray("\x89PNG\r\n\x1a\n binary junk", 20);
    }

    void aMissingOrForeignPresetFileIsAnErrorAndChangesNothing()
    {
        QFETCH(QByteArray, content);
        TForm_Main& window = open();
        m_settings.AutoPreviewOnRulesChange = false;
        window.rules().AddRuleItem(PrefixRule(u"keep"_s).get());
        const QString path = m_filesFolder->filePath(u"preset.mvp"_s);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        std::vector<PromptRequest> asked;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            asked.push_back(request);
            return press(PromptButton::Ok);
        });
        window.LoadPresetFile(path);
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked.front().messageKind, TMessageKind::Error);
        QVERIFY(asked.front().text.contains(path));
        QCOMPARE(window.rules().Count(), 1);
    }

    void theDefaultPresetComesBackOnTheNextStart()
    {
        m_settings.SaveAndLoadDefaultPreset = true;
        m_settings.AutoPreviewOnRulesChange = false;
        {
            TForm_Main& window = open();
            window.rules().AddRuleItem(PrefixRule(u"kept"_s).get());
            window.close();
        }
        QVERIFY(QFile::exists(m_presetsFolder->filePath(u"[default].mvp"_s)));
        TForm_Main& window = open();
        QCOMPARE(window.rules().Count(), 1);
        QCOMPARE(window.rules().Item(0).Statement, PrefixRule(u"kept"_s)->GetStatement());
        QCOMPARE(window.MenuItem_LoadPreset()->actions().size(), 1);
        QCOMPARE(window.MenuItem_LoadPreset()->actions().front()->shortcut(), QKeySequence(u"Ctrl+1"_s));
    }

    void theMenusAndPopUpsAreThereToBeFilled()
    {
        TForm_Main& window = open();
        QCOMPARE(window.Menu_File()->title(), u"Файл"_s);
        QCOMPARE(window.Menu_Settings()->title(), u"Настройки"_s);
        QCOMPARE(window.Menu_Presets()->title(), u"Наборы правил"_s);
        QCOMPARE(window.Menu_About()->title(), u"О программе"_s);
        QCOMPARE(window.PopupMenu_Files()->objectName(), u"PopupMenu_Files"_s);
        QCOMPARE(window.PopupMenu_Rules()->objectName(), u"PopupMenu_Rules"_s);
        QCOMPARE(window.PopupMenu_Options()->objectName(), u"PopupMenu_Options"_s);
        QVERIFY(!window.MenuItem_LoadPreset()->menuAction()->isEnabled()); // no presets yet
    }

    void movingTheSplitterKeepsBothHintsCentred()
    {
        TForm_Main& window = open();
        auto* splitter = Find<QSplitter>(window, u"Splitter_Middle"_s);
        QSplitterHandle* handle = splitter->handle(1);
        const QPoint grip = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(0, 60));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, 60));
        // The rules hint stands a little below the centre, the other at it.
        const std::pair<QString, int> hints[] = {{u"StaticText_AddRules"_s, designPixels(window, 10)},
                                                 {u"StaticText_DragFiles"_s, 0}};
        for (const auto& [name, belowCentre] : hints) {
            auto* hint = Find<QLabel>(window, name);
            const QWidget* list = hint->parentWidget();
            const int centre = hint->y() + hint->height() / 2;
            QVERIFY2(qAbs(centre - list->height() / 2 - belowCentre) <= 1, qPrintable(name));
        }
    }

    void pathsHandedOverInOneBurstAreAddedWithOnePreviewAndOneQuestion()
    {
        // Each folder alone stays below the count that asks before validating; two do not.
        const int perFolder = kValidationConfirmThreshold / 2 + 1;
        QStringList folders;
        for (int folder = 0; folder < 3; ++folder) {
            const QString path = m_filesFolder->filePath(u"f%1"_s.arg(folder));
            QVERIFY(QDir().mkdir(path));
            for (int i = 0; i < perFolder; ++i)
                QFile(u"%1/%2"_s.arg(path).arg(i)).open(QIODevice::WriteOnly);
            folders.append(path);
        }
        m_settings.AutoPreviewOnFilesAdded = true;
        TForm_Main& window = open();
        int questions = 0;
        ScriptedPrompts answers([&](const PromptRequest&) {
            ++questions;
            return press(PromptButton::Yes);
        });
        QSignalSpy insertions(&window.filesModel(), &QAbstractItemModel::rowsInserted);
        for (const QString& folder : folders)
            window.channelTextReceived(folder);
        QTRY_COMPARE(window.files().Count(), 3 * perFolder);
        QCOMPARE(questions, 1);
        QCOMPARE(insertions.size(), 1);
    }
};

QTEST_MAIN(TestForm_Main)
#include "TestForm_Main.moc"
