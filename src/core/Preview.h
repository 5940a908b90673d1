#pragma once

#include "rules/TRule.h"

#include <functional>

class EngineHost;
class TRenFiles;

/// Expands the meta tags of a name for the file at path; empty when tags are off.
using TMetaTagExpander = std::function<void(QString& name, const QString& path)>;

struct PreviewSettings
{
    bool validateOnPreview = true;
    bool realTimeUpdate = false;
};

enum class TPreviewResult { Done, Aborted };

/// Computes the new name of every marked entry through the rules (fresh copies, in
/// order; they are freed when the pass ends), then validates quietly or clears every
/// state. An error of a rule or a tag ends the pass with one message: entries done so
/// far keep their new names, the others keep theirs.
TPreviewResult PreviewFiles(TRenFiles& files, TRules rules, const TMetaTagExpander& expandTags,
                            const PreviewSettings& settings, EngineHost& host);

/// One text through every rule with an empty path and no tags, as the analyzer
/// shows it: the rules are prepared here, so pass fresh copies for each text.
QString ApplyRulesToText(const TRules& rules, QString text);
