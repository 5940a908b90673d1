#include "ui/TForm_Main.h"

#include "app/EngineSettings.h"
#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "app/TssSimpleIPC.h"
#include "core/PassHistory.h"
#include "core/Preview.h"
#include "core/RenamePass.h"
#include "core/Validation.h"
#include "metatags/MetaTagCatalogue.h"
#include "rules/RuleListText.h"
#include "ui/AboutMenu.h"
#include "ui/AccessKeys.h"
#include "ui/CommandGuard.h"
#include "ui/DesignPixels.h"
#include "ui/DroppedFiles.h"
#include "ui/FileMenu.h"
#include "ui/HintLabel.h"
#include "ui/HintTexts.h"
#include "ui/OptionsMenu.h"
#include "ui/PresetsMenu.h"
#include "ui/ScriptStop.h"
#include "ui/SettingsMenu.h"
#include "ui/StepsToolBar.h"
#include "ui/WaitCursor.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/dialogs/TForm_History.h"
#include "ui/files/FilesCommands.h"
#include "ui/files/FilesTableView.h"
#include "ui/rules/RulesCommands.h"
#include "ui/rules/RulesListView.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/NumberFormats.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Paths handed over closer together than this are one burst.
constexpr int kHandOffBurstMs = 50;

QWidget* panel(QWidget* parent, const QString& name, int designHeight)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setMinimumHeight(designPixels(*panel, designHeight));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(designPixels(*panel, 2));
    return panel;
}

/// Whether the table may read its entries while a pass runs.
enum class TableReading { Open, Sealed };

/// The table reads no entry and paints nothing while it lives, or until the pass has a
/// message to show: the user must see the rows it speaks of.
class SealedTable
{
public:
    SealedTable(FilesTableModel& model, QAbstractItemView& view, WindowHost& host, TableReading reading)
        : m_model(model), m_view(view), m_host(host), m_sealed(reading == TableReading::Sealed)
    {
        if (!m_sealed)
            return;
        m_view.viewport()->setUpdatesEnabled(false);
        m_model.SetSealed(true);
        m_host.beforeMessage = [this] { open(); };
    }
    ~SealedTable()
    {
        m_host.beforeMessage = nullptr;
        open();
    }
    SealedTable(const SealedTable&) = delete;
    SealedTable& operator=(const SealedTable&) = delete;

private:
    void open()
    {
        if (!std::exchange(m_sealed, false))
            return;
        m_model.SetSealed(false);
        m_view.viewport()->setUpdatesEnabled(true);
    }

    FilesTableModel& m_model;
    QAbstractItemView& m_view;
    WindowHost& m_host;
    bool m_sealed;
};

QMenu* namedMenu(QWidget* parent, const QString& name, const QString& title = {})
{
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(name);
    return menu;
}

} // namespace

TForm_Main::TForm_Main(TSettings& settings, const QString& presetsFolder, QWidget* parent)
    : QMainWindow(parent), m_settings(settings), m_presets(presetsFolder), m_host(*this)
{
    setObjectName(u"Form_Main"_s);
    setWindowTitle(u"Morvane  [by Talrik]"_s);
    m_filesModel = new FilesTableModel(m_files, this);
    m_dialogs = new WindowDialogs(*this, m_settings, m_rules);
    connect(m_dialogs, &WindowDialogs::settingsApplied, this, &TForm_Main::settingsApplied);
    buildLayout();
    buildMenus();
    resize(std::max(designPixels(*this, 510), m_toolBar->sizeHint().width()),
           designPixels(*this, 450) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

    // Creation, in the order the program has always kept.
    restorePlacement();
    m_filesView->setColumnLayout(m_settings.FilesTableColumns);
    // The meta tag column's tag is kept with the column layout.
    connect(m_filesView, &FilesTableView::metaTagColumnChosen, this, [this](TMetaTagType tag) {
        m_settings.FilesTableMetaTag = QString(MetaTagCatalogue[size_t(tag) - 1].Name);
        m_filesModel->SetMetaTagColumn(tag, MetaTagOptionsOf(m_settings));
    });
    UpdateStatusBar();
    m_presets.SetScriptGate([this](const TOutsideScripts& outside) {
        // Paths handed over while the question is open wait for its answer.
        ++m_questionsOpen;
        const auto answered = qScopeGuard([this] {
            --m_questionsOpen;
            takeQueuedPathsLater();
        });
        return m_scriptTrust.decide(outside);
    });
    m_handOffBurst = new QTimer(this);
    m_handOffBurst->setSingleShot(true);
    m_handOffBurst->setInterval(kHandOffBurstMs);
    connect(m_handOffBurst, &QTimer::timeout, this, &TForm_Main::takeQueuedPaths);
    m_presets.LoadDefaultPreset(m_settings.SaveAndLoadDefaultPreset, m_rules);
    setAcceptDrops(true);
    connect(this, &TForm_Main::settingsApplied, this, &TForm_Main::ApplySettings, Qt::QueuedConnection);
    ApplySettings();
}

TForm_Main::~TForm_Main()
{
    // The views and models go before the lists they point into.
    delete takeCentralWidget();
    delete m_filesModel;
}

void TForm_Main::buildLayout()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* controlBar = new QFrame(central);
    controlBar->setObjectName(u"ControlBar_Main"_s);
    controlBar->setFrameShape(QFrame::StyledPanel);
    auto* controlLayout = new QHBoxLayout(controlBar);
    controlLayout->setContentsMargins(1, 1, 1, 1);
    m_toolBar = new StepsToolBar(controlBar);
    controlLayout->addWidget(m_toolBar);
    column->addWidget(controlBar);

    auto* spacer = new QWidget(central);
    spacer->setObjectName(u"Panel_Spacer"_s);
    spacer->setFixedHeight(designPixels(*spacer, 6));
    column->addWidget(spacer);

    // The rules' commands put their buttons in here.
    QWidget* rulesPanel = panel(central, u"Panel_Rules"_s, 20);
    m_rulesButtons = static_cast<QHBoxLayout*>(rulesPanel->layout());
    m_rulesButtons->addStretch();
    column->addWidget(rulesPanel);

    m_splitter = new QSplitter(Qt::Vertical, central);
    m_splitter->setObjectName(u"Splitter_Middle"_s);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(designPixels(*m_splitter, 5));

    m_rulesView = new RulesListView(m_rules, m_splitter);
    m_rulesView->setMinimumHeight(designPixels(*m_rulesView, 50));
    m_splitter->addWidget(m_rulesView);

    auto* filesArea = new QWidget(m_splitter);
    auto* filesColumn = new QVBoxLayout(filesArea);
    filesColumn->setContentsMargins(0, 0, 0, 0);
    filesColumn->setSpacing(0);
    QWidget* filesPanel = panel(filesArea, u"Panel_Files"_s, 18);
    auto* filesButtons = static_cast<QHBoxLayout*>(filesPanel->layout());
    filesButtons->addStretch();
    // The options menu's button is in the panel before the splitter takes the panel's measure.
    m_popupOptions = namedMenu(this, u"PopupMenu_Options"_s);
    new OptionsMenu(*m_popupOptions, *filesButtons, *this, *this, m_files, m_settings, *m_dialogs, *this);
    filesColumn->addWidget(filesPanel);
    m_filesView = new FilesTableView(*m_filesModel, filesArea);
    filesColumn->addWidget(m_filesView);
    m_splitter->addWidget(filesArea);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({designPixels(*this, 109), designPixels(*this, 300)});
    // Both lists change size with the splitter as with the window.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { placeHints(); });
    column->addWidget(m_splitter, 1);
    setCentralWidget(central);

    m_dragHint = new HintLabel(*m_filesView, 0);
    m_dragHint->setObjectName(u"StaticText_DragFiles"_s);
    m_dragHint->setMinimumHeight(designPixels(*m_dragHint, 23));
    m_dragHint->setText(tr("Перетащите сюда свои файлы"));
    m_rulesHint = new HintLabel(*m_rulesView, designPixels(*m_rulesView, 10));
    m_rulesHint->setObjectName(u"StaticText_AddRules"_s);
    m_rulesHint->setMinimumHeight(designPixels(*m_rulesHint, 19));
    m_rulesHint->setText(tr("Нажмите, чтобы добавить правило"));
    m_rulesHint->setCursor(Qt::PointingHandCursor);
    connect(m_rulesHint, &HintLabel::clicked, this, &TForm_Main::addRuleRequested);

    QStatusBar* status = statusBar();
    status->setObjectName(u"StatusBar"_s);
    status->setSizeGripEnabled(true);
    m_statusText = new QLabel(status);
    m_statusText->setObjectName(u"StatusBar_Text"_s);
    status->addWidget(m_statusText, 1);

    connect(&m_rules, &RuleList::RulesChanged, this, &TForm_Main::rulesChanged);
    connect(m_rulesView, &RulesListView::doubleClicked, this, [this] {
        const int row = m_rulesView->selectedRule();
        if (row >= 0)
            Q_EMIT editRuleRequested(row);
        else
            Q_EMIT addRuleRequested();
    });
    connect(m_filesView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            m_dialogs->analyzer().ShowAnalyzer(m_filesModel->Entry(index.row())->GetName());
    });
    connect(m_filesView, &FilesTableView::filesDropped, this, &TForm_Main::filesDropped);
    connect(m_filesView, &FilesTableView::rowsDragged, this, &TForm_Main::DropSort);
    connect(m_filesModel, &QAbstractItemModel::rowsInserted, this, [this] { placeHints(); });
    // Real-time preview shows each row as it is computed: selected, centred, painted.
    m_host.onEntryPreviewed = [this](TRenFile& entry) {
        const int row = m_filesModel->RowOf(entry);
        if (row < 0)
            return;
        QItemSelectionModel* selection = m_filesView->selectionModel();
        const QModelIndex cell = m_filesModel->index(row, fcNewName);
        const auto rowSelection = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        selection->select(cell, rowSelection);
        m_filesView->scrollTo(cell, QAbstractItemView::PositionAtCenter);
        m_host.repaint();
        selection->select(cell, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    };
}

void TForm_Main::buildMenus()
{
    m_menuFile = namedMenu(this, u"Menu_File"_s, tr("Файл"));
    m_menuSettings = namedMenu(this, u"Menu_Settings"_s, tr("Настройки"));
    m_menuPresets = namedMenu(this, u"Menu_Presets"_s, tr("Наборы правил"));
    m_menuAbout = namedMenu(this, u"Menu_About"_s, tr("О программе"));
    for (QMenu* menu : {m_menuFile, m_menuSettings, m_menuPresets, m_menuAbout})
        menuBar()->addMenu(menu);
    AccessKeys::openWithF10(*menuBar());

    m_popupFiles = namedMenu(this, u"PopupMenu_Files"_s);
    m_popupRules = namedMenu(this, u"PopupMenu_Rules"_s);
    m_filesView->setPopupMenu(m_popupFiles);
    m_rulesView->setPopupMenu(m_popupRules);
    new FileMenu(*m_menuFile, *m_toolBar, *this, *m_dialogs, *this);
    new SettingsMenu(*m_menuSettings, *m_dialogs, *this);
    m_presetsMenu = new PresetsMenu(*m_menuPresets, m_presets, m_rules, *this);
    new FilesCommands(*m_popupFiles, *this, *m_dialogs, *this);
    auto* rules = new RulesCommands(*m_popupRules, *m_rulesButtons, m_rules, *m_rulesView, *m_dialogs, *this);
    connect(this, &TForm_Main::addRuleRequested, &rules->addCommand(), &QAction::trigger);
    connect(this, &TForm_Main::editRuleRequested, &rules->editCommand(), &QAction::trigger);
    new AboutMenu(*m_menuAbout, *m_dialogs, *this);
}

void TForm_Main::restorePlacement()
{
    if (!m_settings.RememberLocation)
        return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    ClampWindowPlacement(m_settings, screen->virtualGeometry());
    resize(m_settings.Width, m_settings.Height);
    move(m_settings.PosX, m_settings.PosY);
    m_placed = true;
}

void TForm_Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    placeHints();
}

void TForm_Main::closeEvent(QCloseEvent* event)
{
    if (isBusy()) {
        event->ignore();
        return;
    }
    runCommand(this, [this] { m_presets.SaveDefaultPreset(m_settings.SaveAndLoadDefaultPreset, m_rules); });
    m_settings.PosX = x();
    m_settings.PosY = y();
    m_settings.Width = width();
    m_settings.Height = height();
    m_settings.FilesTableColumns = FilesTableColumnsText(m_filesView->columnLayout());
    QMainWindow::closeEvent(event);
}

bool TForm_Main::event(QEvent* event)
{
    // The status bar's one panel is the file count: a status tip would hide it.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void TForm_Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeHints();
}

void TForm_Main::placeHints()
{
    if (m_rulesHint->isVisibleTo(m_rulesView->viewport())) {
        FitRuleColumns();
        PlaceRulesHint({}, HintText::Keep);
    }
    if (m_dragHint->isVisibleTo(m_filesView->viewport())) {
        SpreadColumns();
        PlaceDragHint({}, HintText::Keep);
    }
}

// ---- The table update bracket ----

void TForm_Main::BeginTableUpdate()
{
    if (m_tableUpdateDepth++ == 0)
        m_host.beginWork();
    BeginWaitCursor();
    m_dragHint->hide();
}

void TForm_Main::EndTableUpdate(TableUpdateKind kind)
{
    if (kind == TableUpdateKind::tuFilesAdded) {
        if (m_settings.AutoPreviewOnFilesAdded)
            PreviewFiles();
        if (m_settings.ResortOnAddedFiles)
            Resort();
        else
            DropSort();
    }
    if (kind != TableUpdateKind::tuAborted && m_settings.AutoSizeTable)
        FitColumns();
    if (kind == TableUpdateKind::tuFilesAdded)
        UpdateStatusBar();
    EndWaitCursor();
    m_filesModel->RefreshAll();
    if (--m_tableUpdateDepth == 0) {
        m_host.endWork();
        takeQueuedPathsLater();
    }
}

void TForm_Main::runTableCommand(const std::function<TableUpdateKind()>& command)
{
    BeginTableUpdate();
    TableUpdateKind kind = TableUpdateKind::tuAborted;
    runCommand(this, [&] { kind = command(); });
    EndTableUpdate(kind);
}

// ---- Table operations ----

void TForm_Main::SyncWithTable()
{
    const std::vector<TTableRow> rows = m_filesModel->TableRows();
    m_files.SyncWithTable(rows);
}

void TForm_Main::AddRow(TRenFile& entry) { m_filesModel->AddRow(entry); }

void TForm_Main::DeleteRows(const std::vector<int>& rows)
{
    std::vector<char> doomed(size_t(m_filesModel->rowCount()), 0);
    for (int row : rows)
        if (row >= 0 && size_t(row) < doomed.size())
            doomed[size_t(row)] = 1;
    m_filesModel->DeleteRowsWhere([&](const TRenFile& entry) {
        const int row = m_filesModel->RowOf(entry);
        return row >= 0 && doomed[size_t(row)];
    });
    UpdateStatusBar();
}

void TForm_Main::DeleteRowsByState(const std::vector<TRenFileState>& states, StateMatch match)
{
    const bool inside = match == StateMatch::Inside;
    m_filesModel->DeleteRowsWhere([&](const TRenFile& entry) {
        return (std::find(states.begin(), states.end(), entry.State) != states.end()) == inside;
    });
    UpdateStatusBar();
}

void TForm_Main::DeleteRowsByMark(MarkState mark)
{
    const bool checked = mark == MarkState::Checked;
    m_filesModel->DeleteRowsWhere([checked](const TRenFile& entry) { return entry.Marked == checked; });
    UpdateStatusBar();
}

void TForm_Main::DeleteSelectedRows()
{
    const std::vector<int> rows = m_filesView->selectedRows();
    if (rows.empty())
        return;
    DeleteRows(rows);
    if (rows.front() > 0)
        m_filesView->focusRow(rows.front() - 1);
}

void TForm_Main::ClearTable()
{
    m_filesModel->DeleteRowsWhere([](const TRenFile&) { return true; });
    UpdateStatusBar();
}

void TForm_Main::RebuildTable()
{
    BeginTableUpdate();
    m_filesModel->Rebuild();
    EndTableUpdate(TableUpdateKind::tuFilesAdded);
}

void TForm_Main::DropSort() { m_filesModel->DropSort(); }

void TForm_Main::Resort()
{
    if (m_filesModel->SortColumn() >= 0)
        m_filesModel->sort(m_filesModel->SortColumn(), m_filesModel->SortOrder());
}

void TForm_Main::FitColumns()
{
    BeginWaitCursor();
    m_filesView->FitColumns();
    EndWaitCursor();
}

void TForm_Main::SpreadColumns() { m_filesView->SpreadColumns(); }

void TForm_Main::FitRuleColumns() { m_rulesView->FitRuleColumns(); }

void TForm_Main::UpdateStatusBar()
{
    const qsizetype count = m_files.Count();
    m_statusText->setText(
        count == 0 ? tr("%Ln файл(а,ов)", nullptr, 0)
                   : tr("%Ln файл(а,ов) (%1)", nullptr, int(count)).arg(FormatFileSize(m_files.TotalSize())));
}

void TForm_Main::PlaceDragHint(const QString& text, HintText take)
{
    m_dragHint->place(text, take, m_filesModel->rowCount() == 0 ? ListState::Empty : ListState::Filled);
}

void TForm_Main::PlaceRulesHint(const QString& text, HintText take)
{
    m_rulesHint->place(text, take, m_rules.Count() == 0 ? ListState::Empty : ListState::Filled);
}

void TForm_Main::ApplySettings()
{
    PlaceRulesHint(HintTexts::addRulesShown(m_settings.AddRulesText), HintText::Set);
    PlaceDragHint(HintTexts::dragFilesShown(m_settings.DragFilesText), HintText::Set);
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop != m_settings.AlwaysOnTop) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, m_settings.AlwaysOnTop);
        if (shown)
            show();
    }
    m_filesModel->SetHighlightChangedNames(m_settings.HighlightChangedNames);
    m_filesModel->SetNameOrder(m_settings.NaturalOrder ? NameOrder::Natural : NameOrder::Listing);
    const TMetaTagType columnTag = MetaTagTypeByName(m_settings.FilesTableMetaTag);
    m_filesModel->SetMetaTagColumn(columnTag == TMetaTagType::None ? TMetaTagType::EXIF_Date : columnTag,
                                   MetaTagOptionsOf(m_settings));
}

void TForm_Main::rulesChanged()
{
    m_rulesHint->hide();
    FitRuleColumns();
    if (m_settings.AutoPreviewOnRulesChange)
        PreviewFiles();
}

// ---- Commands ----

void TForm_Main::addWithAfterSteps(const std::function<void()>& add)
{
    runTableCommand([&] {
        add();
        return TableUpdateKind::tuFilesAdded;
    });
}

void TForm_Main::AddPaths(const QStringList& paths)
{
    addWithAfterSteps([&] {
        FileAdder adder(m_files, *m_filesModel, FolderSettingsOf(m_settings));
        // The rows of every path reach the table in one insertion: one per folder makes
        // the views' work grow with the square of the folders.
        m_filesModel->BeginBatch();
        const auto announce = qScopeGuard([this] { m_filesModel->EndBatch(); });
        adder.AddPaths(paths);
    });
}

void TForm_Main::addEntries(const QStringList& paths)
{
    addWithAfterSteps([&] {
        FileAdder adder(m_files, *m_filesModel, FolderSettingsOf(m_settings));
        adder.AddEntries(paths);
    });
}

void TForm_Main::attachChannel(TssSimpleIPC& channel)
{
    connect(&channel, &TssSimpleIPC::OnTextMsgRecieved, this,
            [this](TssSimpleIPC*, const QString& path) { channelTextReceived(path); });
}

void TForm_Main::channelTextReceived(const QString& path)
{
    if (path.isEmpty())
        return;
    raise();
    activateWindow();
    // A selection handed over from a file manager comes one path at a time: the paths of
    // one burst are added together, with one preview and at most one question.
    m_queuedPaths.append(path);
    if (!isBusy())
        m_handOffBurst->start();
}

void TForm_Main::takeQueuedPathsLater()
{
    if (!m_queuedPaths.isEmpty() && !isBusy())
        m_handOffBurst->start();
}

void TForm_Main::takeQueuedPaths()
{
    if (m_queuedPaths.isEmpty() || isBusy())
        return;
    AddPaths(std::exchange(m_queuedPaths, {}));
}

void TForm_Main::filesDropped(const QStringList& paths)
{
    raise();
    activateWindow();
    AddPaths(paths);
}

void TForm_Main::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == nullptr && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TForm_Main::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedFiles(*event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    filesDropped(paths);
}

void TForm_Main::LoadPresetFile(const QString& fileName)
{
    runCommand(this, [&] {
        if (!ReachesRegularFile(fileName))
            throw MorvaneError(tr("Файл набора правил не найден:\r%1").arg(fileName));
        // What reads as no rule at all is some other file; it must not empty the list.
        const QByteArray content = FileReadContent(fileName, ReadFailure::Raise);
        if (LoadRulesFromText(content).empty() && !content.trimmed().isEmpty())
            throw MorvaneError(tr("Файл не является набором правил:\r%1").arg(fileName));
        m_presets.LoadPreset(fileName, TPresetArgument::Path, m_rules);
    });
}

void TForm_Main::PreviewFiles()
{
    runTableCommand([this] {
        SyncWithTable();
        TRules rules = m_rules.GetRules(true);
        bool scriptStopped = false;
        letScriptsStop(rules, m_host, scriptStopped);
        const PreviewSettings settings = PreviewSettingsOf(m_settings);
        TPreviewOutcome outcome;
        {
            // Without real-time update the pass may run on several threads: the table
            // reads no entry until they are done.
            const SealedTable sealed(*m_filesModel, *m_filesView, m_host,
                                     settings.realTimeUpdate ? TableReading::Open : TableReading::Sealed);
            outcome =
                ::PreviewFiles(m_files, std::move(rules), MetaTagExpanderOf(m_settings), settings, m_host);
        }
        if (outcome.result == TPreviewResult::Aborted)
            return TableUpdateKind::tuAborted;
        if (outcome.result == TPreviewResult::Stopped) {
            qsizetype done = outcome.previewed;
            if (scriptStopped && m_host.interruptedEntry()) {
                // The entry the script was stopped in keeps the new name it had.
                m_filesModel->Entry(m_filesModel->RowOf(*m_host.interruptedEntry()))
                    ->SetNewName(m_host.newNameBefore());
                --done;
            }
            m_host.Tell(TMessageKind::Information, tr("Предпросмотр остановлен.\rНовые имена получили %L1 из "
                                                      "%Ln файл(ов), у остальных остались прежние.",
                                                      nullptr, int(m_files.Count()))
                                                       .arg(std::max<qsizetype>(done, 0)));
            return TableUpdateKind::tuAborted;
        }
        if (m_filesModel->SortColumn() == fcNewName)
            DropSort();
        return TableUpdateKind::tuDone;
    });
}

void TForm_Main::RenameFiles()
{
    TRenameOutcome outcome;
    const RenameSettings settings = RenameSettingsOf(m_settings);
    runTableCommand([&] {
        SyncWithTable();
        outcome = ::RenameFiles(m_files, settings, m_host);
        if (!outcome.attempted)
            return TableUpdateKind::tuAborted;
        RecordPassHistory(settings.stateFolder, m_files, HistoryLimitsOf(m_settings));
        if (m_settings.ClearRulesListOnRename)
            m_rules.ClearRules();
        if (m_settings.ClearFilesTableOnRename)
            DeleteRowsByState({rsRenameFailed}, StateMatch::Outside);
        return TableUpdateKind::tuDone;
    });
    if (!outcome.attempted)
        return;
    QApplication::beep();
    ReportRenameResult(outcome, settings, m_host);
    if (outcome.failed == 0 && outcome.notReached == 0 && m_settings.CloseProgramAfterSuccessfulRename)
        QCoreApplication::quit(); // a quit request: the closing steps do not run
}

void TForm_Main::UndoLastRename()
{
    runTableCommand([this] {
        const TUndoOutcome outcome = ::UndoLastRename(m_files, m_host, RenameSettingsOf(m_settings));
        if (outcome.undoable == 0)
            return TableUpdateKind::tuAborted;
        QApplication::beep();
        return TableUpdateKind::tuDone;
    });
}

QMenu* TForm_Main::MenuItem_LoadPreset() const { return &m_presetsMenu->loadMenu(); }

void TForm_Main::showRenameHistory()
{
    TForm_History history(StateFolderPath(), m_host, this);
    history.exec();
}

void TForm_Main::ValidateNewNames(TValidationReport report)
{
    runTableCommand([&] {
        ::ValidateNewNames(m_files, report, m_host, PlanningOf(m_settings));
        return TableUpdateKind::tuDone;
    });
}
