#include "cli/CliSettings.h"

#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "util/FileLookups.h"

using namespace Qt::Literals::StringLiterals;

TSettings EffectiveSettings(const CliOptions& options)
{
    TSettings settings;
    LoadSettings(settings, SettingsFilePath());
    settings.AddFilesFromFolders = options.addFilesFromFolders.value_or(settings.AddFilesFromFolders);
    settings.AddFoldersAsFiles = options.addFoldersAsFiles.value_or(settings.AddFoldersAsFiles);
    settings.IncludeSubfolders = options.includeSubfolders.value_or(settings.IncludeSubfolders);
    settings.IncludeHiddenFiles = options.includeHiddenFiles.value_or(settings.IncludeHiddenFiles);
    settings.SkipRootFoldersAsFiles =
        options.skipRootFoldersAsFiles.value_or(settings.SkipRootFoldersAsFiles);
    if (options.noValidate)
        settings.ValidateOnPreview = false;
    if (options.noTags)
        settings.Support = false;
    if (options.dateFormat)
        settings.DateTimeFormat = *options.dateFormat;
    if (options.clockShift)
        settings.ClockShift = int(ParseClockShift(*options.clockShift).value_or(0));
    if (options.noPlan)
        settings.PlanRenameOrder = false;
    if (options.allOrNothing)
        settings.AllOrNothingRename = true;
    return settings;
}

namespace {

QString YesNo(bool on) { return on ? CliText::tr("yes") : CliText::tr("no"); }

} // namespace

QString SettingsDescription(const CliOptions& options)
{
    const QString file = SettingsFilePath();
    const TSettings settings = EffectiveSettings(options);
    return CliText::tr("Settings file: %1 (%2)\n"
                       "Folder options of this run (the file's, with the options given):\n"
                       "  files from folders: %3, subfolders: %4, hidden: %5,\n"
                       "  folders as files: %6, skip root: %7\n")
        .arg(file,
             ReachesRegularFile(file) ? CliText::tr("read, never written")
                                      : CliText::tr("absent: the defaults apply"),
             YesNo(settings.AddFilesFromFolders), YesNo(settings.IncludeSubfolders),
             YesNo(settings.IncludeHiddenFiles), YesNo(settings.AddFoldersAsFiles),
             YesNo(settings.SkipRootFoldersAsFiles));
}
