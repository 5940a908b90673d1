#pragma once

#include "app/CommandLine.h"
#include "core/TRenFiles.h"
#include "presets/TPresets.h"
#include "rules/RuleList.h"
#include "ui/FilesTableRows.h"
#include "ui/HintLabel.h"
#include "ui/ScriptTrust.h"
#include "ui/TableCommandRunner.h"
#include "ui/WindowHost.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <vector>

class FilesTableModel;
class FilesTableView;
class QHBoxLayout;
class QLabel;
class QMenu;
class QSplitter;
class PresetsMenu;
class QTimer;
class QToolButton;
class RulesListView;
class StepsToolBar;
class TssSimpleIPC;
class WindowDialogs;
struct TSettings;

/// The main window: the four steps, the rules list, the files table and the status bar.
/// It owns the file list, the rule list and their models, and runs every command inside
/// the table update bracket and the command guard. It assembles the command objects, each
/// over the parts it needs.
class TForm_Main : public QMainWindow,
                   public TCommandLineHost,
                   public FilesTableRows,
                   public TableCommandRunner
{
    Q_OBJECT

public:
    /// The settings are the process's one record; the window reads and changes them.
    TForm_Main(TSettings& settings, const QString& presetsFolder, QWidget* parent = nullptr);
    ~TForm_Main() override;

    TRenFiles& files() { return m_files; }
    RuleList& rules() { return m_rules; }
    TPresets& presets() { return m_presets; }
    FilesTableModel& filesModel() const override { return *m_filesModel; }
    FilesTableView& filesView() const override { return *m_filesView; }
    RulesListView& rulesView() const { return *m_rulesView; }

    // The places the commands fill: the four menus of the menu bar and the three pop-ups.
    QMenu* Menu_File() const { return m_menuFile; }
    QMenu* Menu_Settings() const { return m_menuSettings; }
    QMenu* Menu_Presets() const { return m_menuPresets; }
    QMenu* Menu_About() const { return m_menuAbout; }
    /// "Загрузить" of the presets menu.
    QMenu* MenuItem_LoadPreset() const;
    QMenu* PopupMenu_Files() const { return m_popupFiles; }
    QMenu* PopupMenu_Rules() const { return m_popupRules; }
    QMenu* PopupMenu_Options() const { return m_popupOptions; }

    void runTableCommand(const std::function<TableUpdateKind()>& command) override;

    // Table operations the commands run.
    void DeleteRows(const std::vector<int>& rows) override;
    void DeleteRowsByState(const std::vector<TRenFileState>& states, StateMatch match) override;
    void DeleteRowsByMark(MarkState mark) override;
    void DeleteSelectedRows() override;
    void ClearTable() override;
    void RebuildTable() override;
    void DropSort() override;
    void FitColumns() override;

    // Commands the menus and buttons run.
    void AddPaths(const QStringList& paths) override;
    void addEntries(const QStringList& paths) override;
    /// A preset file by its path (the command line): a missing file, or one that holds no
    /// rule, is an error and leaves the rules as they are.
    void LoadPresetFile(const QString& fileName) override;
    void PreviewFiles() override;
    void RenameFiles() override;
    void UndoLastRename() override;
    void showRenameHistory() override;
    /// Validates and reports, with the success message when asked (the options menu).
    void ValidateNewNames(TValidationReport report) override;

    /// A path from another instance: the window comes to the front and adds it with the
    /// others of its burst in one go, after the command or question that is open has ended.
    void channelTextReceived(const QString& path);
    /// From now on the paths that later starts hand over reach the window.
    void attachChannel(TssSimpleIPC& channel);

Q_SIGNALS:
    /// The settings dialog says its changes are in (the window re-applies them).
    void settingsApplied();
    /// A click on the hint over the empty rules list.
    void addRuleRequested();
    /// A double click on the rules list: edit the selected rule, or add one when none is.
    void editRuleRequested(int row);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The table update bracket: every command that changes the table runs inside one.
    void BeginTableUpdate();
    void EndTableUpdate(TableUpdateKind kind);
    /// Whether a command of the window is running or a question of its own is open (a
    /// second command must not start).
    bool isBusy() const { return m_tableUpdateDepth > 0 || m_questionsOpen > 0; }
    void SyncWithTable();
    void AddRow(TRenFile& entry);
    void Resort();
    void SpreadColumns();
    void FitRuleColumns();
    void UpdateStatusBar();
    void PlaceDragHint(const QString& text, HintText take);
    void PlaceRulesHint(const QString& text, HintText take);
    /// Re-applies the hint texts and the always-on-top state (after the settings dialog).
    void ApplySettings();

    void buildLayout();
    void buildMenus();
    void restorePlacement();
    void placeHints();
    void rulesChanged();
    void filesDropped(const QStringList& paths);
    void addWithAfterSteps(const std::function<void()>& add);
    void takeQueuedPaths();
    void takeQueuedPathsLater();

    TSettings& m_settings;
    TRenFiles m_files;
    RuleList m_rules;
    TPresets m_presets;
    ScriptTrust m_scriptTrust{this};
    WindowHost m_host;
    FilesTableModel* m_filesModel = nullptr;
    FilesTableView* m_filesView = nullptr;
    RulesListView* m_rulesView = nullptr;
    StepsToolBar* m_toolBar = nullptr;
    QSplitter* m_splitter = nullptr;
    HintLabel* m_dragHint = nullptr;
    HintLabel* m_rulesHint = nullptr;
    QLabel* m_statusText = nullptr;
    QHBoxLayout* m_rulesButtons = nullptr;
    QMenu* m_menuFile = nullptr;
    QMenu* m_menuSettings = nullptr;
    QMenu* m_menuPresets = nullptr;
    QMenu* m_menuAbout = nullptr;
    PresetsMenu* m_presetsMenu = nullptr;
    WindowDialogs* m_dialogs = nullptr;
    QMenu* m_popupFiles = nullptr;
    QMenu* m_popupRules = nullptr;
    QMenu* m_popupOptions = nullptr;
    int m_tableUpdateDepth = 0;
    int m_questionsOpen = 0;
    QStringList m_queuedPaths; // arrived over the channel, not yet added
    QTimer* m_handOffBurst = nullptr;
    bool m_placed = false;
};
