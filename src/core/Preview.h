#pragma once

#include "core/ValidationPass.h"
#include "rules/TRule.h"

#include <QtGlobal>

#include <functional>

class EngineHost;
class TRenFiles;

/// Expands the meta tags of a name for the file at path; empty when tags are off.
/// A pass on several threads calls it from all of them at once.
using TMetaTagExpander = std::function<void(QString& name, const QString& path)>;

struct PreviewSettings
{
    bool validateOnPreview = true;
    bool realTimeUpdate = false;
    TPlanning planning = TPlanning::On; // validation judges the pass's final state
    /// 1 keeps the pass on the calling thread; 0 lets a long list whose chain does not
    /// depend on list order use the machine's cores (with real-time update it never does).
    int threads = 0;
};

enum class TPreviewResult { Done, Stopped, Aborted };

struct TPreviewOutcome
{
    TPreviewResult result = TPreviewResult::Done;
    qsizetype previewed = 0; // entries given their new name (an unmarked one: none)
};

/// Computes the new name of every marked entry through the rules (fresh copies, in
/// order; they are freed when the pass ends), then validates quietly or clears every
/// state. Progress is reported between entries; when the host says stop, the pass ends
/// at once without validating. An error of a rule or a tag ends the pass with one
/// message. Either way the entries reached keep their new names and the others keep
/// theirs; on several threads the entries reached need not be the first ones.
TPreviewOutcome PreviewFiles(TRenFiles& files, TRules rules, const TMetaTagExpander& expandTags,
                             const PreviewSettings& settings, EngineHost& host);

/// Gives texts one by one through the rules with an empty path and no tags, as the
/// analyzer shows them. Each text comes out as from a pass of its own: the chain is
/// prepared once, and only a rule that depends on list order again for every text.
class TTextPreview
{
public:
    explicit TTextPreview(TRules rules);
    QString Apply(QString text);

private:
    TRules m_rules;
};
