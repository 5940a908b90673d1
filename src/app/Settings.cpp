#include "app/Settings.h"

#include "util/DataFolders.h"
#include "util/FileOperations.h"
#include "util/IniText.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"

#include <algorithm>
#include <optional>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace {

using Field = std::variant<bool TSettings::*, int TSettings::*, QString TSettings::*>;

struct Key
{
    QString section;
    QString name;
    Field field;
};

// The order in which the keys are read and, for a new file, written.
const QList<Key>& settingsKeys()
{
    static const QList<Key> keys = {
        {u"Settings"_s, u"DisplayMsgOnSuccessfulRename"_s, &TSettings::DisplayMsgOnSuccessfulRename},
        {u"Settings"_s, u"ClearRulesListOnRename"_s, &TSettings::ClearRulesListOnRename},
        {u"Settings"_s, u"ClearFilesTableOnRename"_s, &TSettings::ClearFilesTableOnRename},
        {u"Settings"_s, u"AlwaysOnTop"_s, &TSettings::AlwaysOnTop},
        {u"Settings"_s, u"RememberLocation"_s, &TSettings::RememberLocation},
        {u"Settings"_s, u"AutoSizeTable"_s, &TSettings::AutoSizeTable},
        {u"Settings"_s, u"ValidateOnPreview"_s, &TSettings::ValidateOnPreview},
        {u"Settings"_s, u"ResortOnAddedFiles"_s, &TSettings::ResortOnAddedFiles},
        {u"Settings"_s, u"SaveAndLoadDefaultPreset"_s, &TSettings::SaveAndLoadDefaultPreset},
        {u"Settings"_s, u"AutoPreviewOnRulesChange"_s, &TSettings::AutoPreviewOnRulesChange},
        {u"Settings"_s, u"AutoPreviewOnFilesAdded"_s, &TSettings::AutoPreviewOnFilesAdded},
        {u"Settings"_s, u"OverwriteWithNewName"_s, &TSettings::OverwriteWithNewName},
        {u"Settings"_s, u"DragFilesText"_s, &TSettings::DragFilesText},
        {u"Settings"_s, u"AddRulesText"_s, &TSettings::AddRulesText},
        {u"Settings"_s, u"FilesTableColumns"_s, &TSettings::FilesTableColumns},
        {u"Settings"_s, u"PreviewRealTimeUpdate"_s, &TSettings::PreviewRealTimeUpdate},
        {u"Settings"_s, u"CloseProgramAfterSuccessfulRename"_s,
         &TSettings::CloseProgramAfterSuccessfulRename},
        {u"Settings"_s, u"HighlightChangedNames"_s, &TSettings::HighlightChangedNames},
        {u"Settings"_s, u"PlanRenameOrder"_s, &TSettings::PlanRenameOrder},
        {u"Settings"_s, u"AllOrNothingRename"_s, &TSettings::AllOrNothingRename},
        {u"Settings"_s, u"HistoryPasses"_s, &TSettings::HistoryPasses},
        {u"Settings"_s, u"HistorySizeKB"_s, &TSettings::HistorySizeKB},
        {u"Settings"_s, u"InterfaceLanguage"_s, &TSettings::InterfaceLanguage},
        {u"Settings"_s, u"NaturalOrder"_s, &TSettings::NaturalOrder},
        {u"Settings"_s, u"FilesTableMetaTag"_s, &TSettings::FilesTableMetaTag},
        {u"MetaTags"_s, u"Support"_s, &TSettings::Support},
        {u"MetaTags"_s, u"DateTimeFormat"_s, &TSettings::DateTimeFormat},
        {u"MetaTags"_s, u"ClockShift"_s, &TSettings::ClockShift},
        {u"Folders"_s, u"AddFilesFromFolders"_s, &TSettings::AddFilesFromFolders},
        {u"Folders"_s, u"AddFoldersAsFiles"_s, &TSettings::AddFoldersAsFiles},
        {u"Folders"_s, u"IncludeSubfolders"_s, &TSettings::IncludeSubfolders},
        {u"Folders"_s, u"IncludeHiddenFiles"_s, &TSettings::IncludeHiddenFiles},
        {u"Folders"_s, u"SkipRootFoldersAsFiles"_s, &TSettings::SkipRootFoldersAsFiles},
    };
    return keys;
}

const QList<Key>& positionKeys()
{
    static const QList<Key> keys = {
        {u"Position"_s, u"PosX"_s, &TSettings::PosX},
        {u"Position"_s, u"PosY"_s, &TSettings::PosY},
        {u"Position"_s, u"Width"_s, &TSettings::Width},
        {u"Position"_s, u"Height"_s, &TSettings::Height},
    };
    return keys;
}

// A 32-bit integer in decimal, or in hexadecimal after "0x" (all 32 bits, as the file's
// writers of old wrote them); nothing else, "true" included.
std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    if (text.size() > 2 && (text.startsWith(u"0x"_s) || text.startsWith(u"0X"_s))) {
        const QStringView digits = QStringView(text).mid(2);
        if (digits.startsWith(u'+') || digits.startsWith(u'-'))
            return std::nullopt;
        const uint value = digits.toUInt(&ok, 16);
        return ok ? std::optional<int>(int(value)) : std::nullopt;
    }
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void readKey(const IniText& ini, const Key& key, TSettings& settings)
{
    if (!ini.hasKey(key.section, key.name))
        return;
    const QString text = ini.value(key.section, key.name);
    std::visit(
        [&](auto field) {
            using Value = std::remove_reference_t<decltype(settings.*field)>;
            if constexpr (std::is_same_v<Value, QString>) {
                settings.*field = text;
            } else if (const std::optional<int> number = parseInteger(text)) {
                settings.*field = Value(*number);
            }
        },
        key.field);
}

void writeKey(IniText& ini, const Key& key, const TSettings& settings)
{
    std::visit(
        [&](auto field) {
            const auto& value = settings.*field;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, QString>)
                ini.setValue(key.section, key.name, value);
            else
                ini.setValue(key.section, key.name, QString::number(int(value)));
        },
        key.field);
}

} // namespace

QString SettingsFilePath()
{
    static const QString path = DataFolders::forThisProgram().settingsFile();
    return path;
}

QString StateFolderPath()
{
    static const QString path = DataFolders::forThisProgram().stateFolder();
    return path;
}

void LoadSettings(TSettings& settings, const QString& fileName)
{
    IniText ini;
    try {
        ini = IniText::load(fileName);
    } catch (const MorvaneError&) {
        return;
    }
    for (const Key& key : settingsKeys())
        readKey(ini, key, settings);
    if (!settings.RememberLocation)
        return;
    for (const Key& key : positionKeys()) {
        settings.*std::get<int TSettings::*>(key.field) = 0;
        readKey(ini, key, settings);
    }
}

bool SaveSettings(const TSettings& settings, const QString& fileName)
{
    IniText ini;
    try {
        ini = IniText::load(fileName);
    } catch (const MorvaneError&) {
        // Writing over a file we could not read would lose whatever it holds.
        return false;
    }
    for (const Key& key : settingsKeys())
        writeKey(ini, key, settings);
    if (settings.RememberLocation) {
        for (const Key& key : positionKeys())
            writeKey(ini, key, settings);
    }
    WideForceDirectories(WideExtractFileDir(fileName));
    return ini.save(fileName);
}

void ClampWindowPlacement(TSettings& settings, const QRect& desktop)
{
    settings.PosX = std::max(settings.PosX, desktop.left());
    settings.PosY = std::max(settings.PosY, desktop.top());
    settings.Width = std::clamp(settings.Width, 0, desktop.width());
    settings.Height = std::clamp(settings.Height, 0, desktop.height());
    settings.PosX = std::min(settings.PosX, desktop.left() + desktop.width() - settings.Width);
    settings.PosY = std::min(settings.PosY, desktop.top() + desktop.height() - settings.Height);
}
