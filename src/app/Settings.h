#pragma once

#include <QRect>
#include <QString>

/// The user's settings, named after their keys in the settings file, with their built-in
/// defaults. Read once at start and written once at the end; in between they change in
/// memory only.
struct TSettings
{
    // [Settings]
    bool DisplayMsgOnSuccessfulRename = true;
    bool ClearRulesListOnRename = false;
    bool ClearFilesTableOnRename = false;
    bool AlwaysOnTop = false;
    bool RememberLocation = false;
    bool AutoSizeTable = true;
    bool ValidateOnPreview = true;
    bool ResortOnAddedFiles = true;
    bool SaveAndLoadDefaultPreset = false;
    bool AutoPreviewOnRulesChange = true;
    bool AutoPreviewOnFilesAdded = true;
    bool OverwriteWithNewName = false;
    // Kept in Russian whatever the language; the window shows them translated (ui/HintTexts).
    QString DragFilesText = QString::fromUtf8(QT_TRANSLATE_NOOP("HintTexts", "Перетащите сюда свои файлы"));
    QString AddRulesText =
        QString::fromUtf8(QT_TRANSLATE_NOOP("HintTexts", "Нажмите, чтобы добавить правило"));
    QString FilesTableColumns;
    bool PreviewRealTimeUpdate = false;
    bool CloseProgramAfterSuccessfulRename = false;
    bool HighlightChangedNames = false;
    bool PlanRenameOrder = true;     // order chains, break cycles, carry folders' contents
    bool AllOrNothingRename = false; // an invalid name or a failed move leaves everything as it was
    int HistoryPasses = 50;          // passes kept for undo after a restart
    int HistorySizeKB = 16384;       // and at most this much of them
    QString InterfaceLanguage;       // "ru", "en", or empty for the desktop's; read at start
    bool NaturalOrder = true;        // numbers in names by value when adding and sorting by name
    QString FilesTableMetaTag = QStringLiteral("EXIF_Date"); // what the meta tag column shows
    // [MetaTags]
    bool Support = true;
    QString DateTimeFormat = QStringLiteral("dd-mm-yyyy hh.nn.ss");
    int ClockShift = 0; // minutes added to capture dates, for a camera whose clock was wrong
    // [Folders]
    bool AddFilesFromFolders = true;
    bool AddFoldersAsFiles = false;
    bool IncludeSubfolders = true;
    bool IncludeHiddenFiles = false;
    bool SkipRootFoldersAsFiles = false;
    // [Position], kept only with RememberLocation
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
};

/// The settings file of this program's data folders; computed once.
QString SettingsFilePath();
/// Where passes keep their journal and history; computed once.
QString StateFolderPath();

/// Reads the file over the values it holds; a missing or unreadable file or key, or a value
/// that does not parse, leaves the value as it is. Booleans and integers are decimal or
/// "0x" hexadecimal integers, a boolean being any that is not 0. The Position keys are read
/// only when RememberLocation reads as on, each defaulting to 0.
void LoadSettings(TSettings& settings, const QString& fileName);

/// Writes every value into the file, keeping its other sections and keys where they are
/// (its comments go); the Position section only with RememberLocation, otherwise an old one
/// stays as it is. The folder is made when missing. False, and the file untouched, when it
/// cannot be read or written; the caller says nothing either way.
bool SaveSettings(const TSettings& settings, const QString& fileName);

/// The remembered placement fitted into the desktop (the whole virtual screen): nothing
/// negative, no larger than the desktop, not beyond its right or bottom edge. The window is
/// placed there, and these values are kept if it is not moved.
void ClampWindowPlacement(TSettings& settings, const QRect& desktop);
