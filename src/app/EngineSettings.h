#pragma once

#include "app/Settings.h"
#include "core/Adding.h"
#include "core/PassHistory.h"
#include "core/Preview.h"
#include "core/RenamePass.h"
#include "metatags/TMetaTagReader.h"

// The few settings each pass of the engine reads, taken from the settings record.

FolderSettings FolderSettingsOf(const TSettings& settings, const QString& mask = {});
TPlanning PlanningOf(const TSettings& settings);
PreviewSettings PreviewSettingsOf(const TSettings& settings);
RenameSettings RenameSettingsOf(const TSettings& settings);
THistoryLimits HistoryLimitsOf(const TSettings& settings);
/// How tag values are made: the date-time format and the camera clock shift.
MetaTagOptions MetaTagOptionsOf(const TSettings& settings);
/// Expands the tags by the date-time format; no expander when meta tag support is off.
TMetaTagExpander MetaTagExpanderOf(const TSettings& settings);
