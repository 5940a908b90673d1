#include "core/Preview.h"

#include "core/EngineHost.h"
#include "core/TRenFiles.h"
#include "core/Validation.h"
#include "util/MorvaneError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void ComputeNewNames(TRenFiles& files, const TRules& rules, const TMetaTagExpander& expandTags,
                     const PreviewSettings& settings, EngineHost& host)
{
    for (const auto& rule : rules)
        rule->Prepare();
    // By index: with real-time update the window runs its events after each entry,
    // and a command run there may shorten or replace the list.
    for (qsizetype i = 0; i < files.Count(); ++i) {
        TRenFile* entry = files.Items(i);
        if (!entry->Marked) {
            entry->SetNewName(QString());
            continue;
        }
        QString name = entry->GetName();
        const QString path = entry->GetFullPath();
        // Tag names hold no "/": when expanding adds one, a value brought it in.
        bool tagSlashes = false;
        for (const auto& rule : rules) {
            rule->Apply(name, path);
            if (expandTags) {
                const qsizetype slashes = name.count(u'/');
                expandTags(name, path);
                tagSlashes = tagSlashes || name.count(u'/') > slashes;
            }
        }
        const bool slashFromTag = tagSlashes && name.contains(u'/');
        entry->SetNewName(name, slashFromTag ? TNewNameSlashes::FromTagValue : TNewNameSlashes::AddressFolders);
        if (settings.realTimeUpdate)
            host.EntryPreviewed(*entry);
    }
}

} // namespace

TPreviewResult PreviewFiles(TRenFiles& files, TRules rules, const TMetaTagExpander& expandTags,
                            const PreviewSettings& settings, EngineHost& host)
{
    try {
        ComputeNewNames(files, rules, expandTags, settings, host);
    } catch (const MorvaneError& error) {
        host.Tell(TMessageKind::Error,
                  u"Предпросмотр был прерван из-за критической ошибки:\r\r%1"_s.arg(error.message()));
        return TPreviewResult::Aborted;
    }
    rules.clear();
    if (settings.validateOnPreview) {
        ValidateNewNames(files, TValidationReport::Quiet, host);
    } else {
        for (const auto& entry : files)
            entry->State = rsNone;
    }
    return TPreviewResult::Done;
}

QString ApplyRulesToText(const TRules& rules, QString text)
{
    for (const auto& rule : rules)
        rule->Prepare();
    for (const auto& rule : rules)
        rule->Apply(text, QString());
    return text;
}
