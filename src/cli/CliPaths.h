#pragma once

#include "util/WideStrings.h"

struct CliOptions;

/// The paths a run adds, absolute, in the order given: the PATHs ("-" standing for
/// the paths read from standard input), then those of every --list. Raises UsageError
/// for a list that cannot be read and for paths that name nothing, before anything
/// is added.
TStringsArray GatherPaths(const CliOptions& options);
