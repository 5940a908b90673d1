#include "cli/CliRules.h"

#include "cli/CliOptions.h"
#include "cli/CliStreams.h"
#include "cli/CliText.h"
#include "cli/CliUsageError.h"
#include "presets/TPresets.h"
#include "rules/RuleListText.h"
#include "rules/RuleReadableForm.h"
#include "rules/RuleRegistry.h"
#include "util/DataFolders.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"

using namespace Qt::Literals::StringLiterals;

namespace {

/// A file that gives no rule at all is an error; a section of a type this program
/// does not know is skipped with a warning.
void AppendRulesFromFile(TRules& rules, const QString& fileName, const QString& what)
{
    if (!WideFileExists(fileName))
        throw UsageError(CliText::tr("%1 \"%2\" does not exist").arg(what, fileName));
    const QByteArray content =
        RaisingUsageError([&] { return FileReadContent(fileName, ReadFailure::Raise); });
    QStringList unknownTypes;
    TRules loaded = LoadRulesFromText(content, &unknownTypes);
    for (const QString& type : unknownTypes)
        TellOnStandardError(
            CliText::tr("warning: %1 \"%2\" names the unknown rule type \"%3\", which is left out")
                .arg(what, fileName, type));
    if (loaded.empty())
        throw UsageError(CliText::tr("%1 \"%2\" holds no rule that can be read").arg(what, fileName));
    for (auto& rule : loaded)
        rules.push_back(std::move(rule));
}

/// TYPE:CONFIG, or TYPE alone for the type's defaults.
std::unique_ptr<TRule> RuleFromConfigOption(const QString& option)
{
    const qsizetype colon = option.indexOf(u':');
    std::unique_ptr<TRule> rule =
        NewRuleOfType(colon < 0 ? QStringView(option) : QStringView(option).first(colon));
    if (colon >= 0 && !rule->SetConfig(option.sliced(colon + 1)))
        throw UsageError(CliText::tr("cannot read the Config of \"%1\"").arg(option));
    return rule;
}

} // namespace

TRules BuildRules(const CliOptions& options)
{
    TRules rules;
    if (!options.preset.isEmpty()) {
        const TPresets presets(DataFolders::forThisProgram().presetsFolder());
        AppendRulesFromFile(rules, presets.PresetFileName(options.preset), CliText::tr("the preset"));
    }
    if (!options.rulesFile.isEmpty())
        AppendRulesFromFile(rules, options.rulesFile, CliText::tr("the rules file"));
    for (const CliRuleOption& option : options.rules) {
        const bool readable = option.form == CliRuleOption::Form::Readable;
        rules.push_back(RaisingUsageError([&] {
            return readable ? RuleFromReadableForm(option.text) : RuleFromConfigOption(option.text);
        }));
        // A rule that would silently do nothing is a mistake on the command line.
        if (const QString problem = rules.back()->SettingsProblem(); !problem.isEmpty())
            throw UsageError(
                u"%1 '%2': %3"_s.arg(readable ? u"--with"_s : u"--rule"_s, option.text, problem));
    }
    return rules;
}

TRules CopyRules(const TRules& rules)
{
    TRules copies;
    copies.reserve(rules.size());
    for (const auto& rule : rules)
        copies.push_back(CloneRule(*rule));
    return copies;
}
