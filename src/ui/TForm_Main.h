#pragma once

#include "app/CommandLine.h"
#include "core/TRenFiles.h"
#include "presets/TPresets.h"
#include "rules/RuleList.h"
#include "ui/ScriptTrust.h"
#include "ui/WindowHost.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <vector>

class FilesTableModel;
class FilesTableView;
class HintLabel;
class QHBoxLayout;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;
class QToolButton;
class RulesListView;
class StepsToolBar;
class TssSimpleIPC;
struct TSettings;

/// How a table update ends: after adding (the after-adding steps run), done, or aborted.
enum TTableUpdateKind { tuFilesAdded, tuDone, tuAborted };

/// The main window: the four steps, the rules list, the files table and the status bar.
/// It owns the file list, the rule list and their models, and runs every command inside
/// the table update bracket and the command guard.
class TForm_Main : public QMainWindow, public TCommandLineHost
{
    Q_OBJECT

public:
    /// The settings are the process's one record; the window reads and changes them.
    TForm_Main(TSettings& settings, const QString& presetsFolder, QWidget* parent = nullptr);
    ~TForm_Main() override;

    TSettings& Settings() const { return m_settings; }
    TRenFiles& Files() { return m_files; }
    RuleList& Rules() { return m_rules; }
    TPresets& Presets() { return m_presets; }
    FilesTableModel& FilesModel() const { return *m_filesModel; }
    FilesTableView& FilesView() const { return *m_filesView; }
    RulesListView& RulesView() const { return *m_rulesView; }

    // The places the commands fill: the four menus of the menu bar and the three pop-ups.
    QMenu* Menu_File() const { return m_menuFile; }
    QMenu* Menu_Settings() const { return m_menuSettings; }
    QMenu* Menu_Presets() const { return m_menuPresets; }
    QMenu* Menu_About() const { return m_menuAbout; }
    /// "Загрузить" of the presets menu, filled by RebuildPresetMenu.
    QMenu* MenuItem_LoadPreset() const { return m_menuLoadPreset; }
    QMenu* PopupMenu_Files() const { return m_popupFiles; }
    QMenu* PopupMenu_Rules() const { return m_popupRules; }
    QMenu* PopupMenu_Options() const { return m_popupOptions; }

    // The table update bracket: every command that changes the table runs inside one.
    void BeginTableUpdate();
    void EndTableUpdate(TTableUpdateKind kind);
    /// Runs a command inside the bracket and the command guard: an error becomes the error
    /// box and the update ends as aborted; otherwise it ends as the command says.
    void RunTableCommand(const std::function<TTableUpdateKind()>& command);
    /// Whether a command of the window is running or a question of its own is open (a
    /// second command must not start).
    bool IsBusy() const { return m_tableUpdateDepth > 0 || m_questionsOpen > 0; }

    // Table operations.
    void SyncWithTable();
    void AddRow(TRenFile& entry);
    /// Deletes the rows (any order); their entries leave the list and are freed.
    void DeleteRows(const std::vector<int>& rows);
    void DeleteRowsByState(const std::vector<TRenFileState>& states, bool inside);
    void DeleteRowsByMark(bool checked);
    void DeleteSelectedRows();
    void ClearTable();
    /// After the list was replaced (an import): one row per entry, in list order.
    void RebuildTable();
    void DropSort();
    void Resort();
    void FitColumns();
    void SpreadColumns();
    void FitRuleColumns();
    void UpdateStatusBar();
    void PlaceDragHint(const QString& text, bool setText);
    void PlaceRulesHint(const QString& text, bool setText);
    /// Re-applies the hint texts and the always-on-top state (after the settings dialog).
    void ApplySettings();

    // Commands the menus and buttons run.
    void AddPaths(const QStringList& paths) override;
    /// One path as one addition with its own after-adding steps (a message of the channel).
    void AddPath(const QString& path);
    /// A preset file by its path (the command line): a missing file, or one that holds no
    /// rule, is an error and leaves the rules as they are.
    void LoadPresetFile(const QString& fileName) override;
    void PreviewFiles();
    void RenameFiles();
    void UndoLastRename();
    void ShowRenameHistory();
    /// Validates and reports, with the success message when asked (the options menu).
    void ValidateNewNames(bool showSuccess);
    /// Opens the editor over the focused row's new name (F2).
    void EditNewName();
    void RebuildPresetMenu();
    void LoadPresetByName(const QString& name);

    /// A path from another instance: the window comes to the front and adds it with the
    /// others of its burst in one go, after the command or question that is open has ended.
    void ChannelTextReceived(const QString& path);
    /// From now on the paths that later starts hand over reach the window.
    void AttachChannel(TssSimpleIPC& channel);

Q_SIGNALS:
    /// The settings dialog says its changes are in (the window re-applies them).
    void SettingsApplied();
    /// A click on the hint over the empty rules list.
    void AddRuleRequested();
    /// A double click on the rules list: edit the selected rule, or add one when none is.
    void EditRuleRequested(int row);
    /// A double click on a row of the files table.
    void AnalyzeNameRequested(const QString& name);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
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
    QToolButton* m_optionsButton = nullptr;
    QHBoxLayout* m_rulesButtons = nullptr;
    QMenu* m_menuFile = nullptr;
    QMenu* m_menuSettings = nullptr;
    QMenu* m_menuPresets = nullptr;
    QMenu* m_menuAbout = nullptr;
    QMenu* m_menuLoadPreset = nullptr;
    QMenu* m_popupFiles = nullptr;
    QMenu* m_popupRules = nullptr;
    QMenu* m_popupOptions = nullptr;
    int m_tableUpdateDepth = 0;
    int m_questionsOpen = 0;
    QStringList m_queuedPaths; // arrived over the channel, not yet added
    QTimer* m_handOffBurst = nullptr;
    bool m_placed = false;
};
