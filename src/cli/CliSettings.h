#pragma once

#include "app/Settings.h"

struct CliOptions;

/// The settings file as the program reads it (never writes it), the options laid over it.
TSettings EffectiveSettings(const CliOptions& options);
/// For --help: which settings file is read, and the folder options a run would use.
QString SettingsDescription(const CliOptions& options);
