#include "app/EngineSettings.h"

#include "metatags/MetaTagExpansion.h"

TPlanning PlanningOf(const TSettings& settings)
{
    return settings.PlanRenameOrder ? TPlanning::On : TPlanning::Off;
}

FolderSettings FolderSettingsOf(const TSettings& settings, const QString& mask)
{
    return FolderSettings{.addFilesFromFolders = settings.AddFilesFromFolders,
                          .addFoldersAsFiles = settings.AddFoldersAsFiles,
                          .includeSubfolders = settings.IncludeSubfolders,
                          .includeHiddenFiles = settings.IncludeHiddenFiles,
                          .skipRootFoldersAsFiles = settings.SkipRootFoldersAsFiles,
                          .mask = mask,
                          .nameOrder = settings.NaturalOrder ? NameOrder::Natural : NameOrder::Listing};
}

PreviewSettings PreviewSettingsOf(const TSettings& settings)
{
    return PreviewSettings{.validateOnPreview = settings.ValidateOnPreview,
                           .realTimeUpdate = settings.PreviewRealTimeUpdate,
                           .planning = PlanningOf(settings)};
}

RenameSettings RenameSettingsOf(const TSettings& settings)
{
    return RenameSettings{.overwriteWithNewName = settings.OverwriteWithNewName,
                          .displayMsgOnSuccessfulRename = settings.DisplayMsgOnSuccessfulRename,
                          .planning = PlanningOf(settings),
                          .allOrNothing = settings.AllOrNothingRename,
                          .stateFolder = StateFolderPath()};
}

THistoryLimits HistoryLimitsOf(const TSettings& settings)
{
    return THistoryLimits{.passes = settings.HistoryPasses, .bytes = qint64(settings.HistorySizeKB) * 1024};
}

MetaTagOptions MetaTagOptionsOf(const TSettings& settings)
{
    MetaTagOptions options;
    options.DateTimeFormat = settings.DateTimeFormat;
    options.ClockShiftMinutes = settings.ClockShift;
    return options;
}

TMetaTagExpander MetaTagExpanderOf(const TSettings& settings)
{
    if (!settings.Support)
        return {};
    const MetaTagOptions options = MetaTagOptionsOf(settings);
    return [options](QString& name, const QString& path) { ExpandMetaTags(name, path, options); };
}
