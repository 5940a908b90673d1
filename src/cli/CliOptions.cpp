#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

QString CliUsageText()
{
    // The same text makes the manual page and the shell completions at build time.
    QFile usage(u":/cli/morvane-cli.usage"_s);
    if (!usage.open(QIODevice::ReadOnly))
        qFatal("the usage text is not built in");
    return QString::fromUtf8(usage.readAll());
}

CliParseResult ParseCliArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QStringList flags = {u"files-from-folders"_s,
                               u"no-files-from-folders"_s,
                               u"folders-as-files"_s,
                               u"subfolders"_s,
                               u"no-subfolders"_s,
                               u"hidden"_s,
                               u"skip-root"_s,
                               u"show-rules"_s,
                               u"names"_s,
                               u"json"_s,
                               u"quiet"_s,
                               u"rename"_s,
                               u"overwrite"_s,
                               u"no-plan"_s,
                               u"all-or-nothing"_s,
                               u"no-tags"_s,
                               u"no-validate"_s,
                               u"help"_s,
                               u"version"_s};
    for (const QString& flag : flags)
        parser.addOption(QCommandLineOption(flag));
    const QStringList valued = {u"mask"_s,      u"preset"_s, u"rules"_s,       u"rule"_s, u"with"_s,
                                u"undo-list"_s, u"import"_s, u"date-format"_s, u"list"_s, u"recover"_s};
    for (const QString& name : valued)
        parser.addOption(QCommandLineOption(name, QString(), u"value"_s));

    CliParseResult result;
    if (!parser.parse(QStringList{u"morvane-cli"_s} + arguments)) {
        result.error = parser.errorText();
        return result;
    }
    CliOptions& options = result.options;
    const auto either = [&parser](const QString& on, const QString& off) -> std::optional<bool> {
        if (parser.isSet(on))
            return true;
        if (parser.isSet(off))
            return false;
        return std::nullopt;
    };
    const auto onlyIfSet = [&parser](const QString& on) -> std::optional<bool> {
        return parser.isSet(on) ? std::optional<bool>(true) : std::nullopt;
    };
    options.paths = parser.positionalArguments();
    options.lists = parser.values(u"list"_s);
    options.addFilesFromFolders = either(u"files-from-folders"_s, u"no-files-from-folders"_s);
    options.addFoldersAsFiles = onlyIfSet(u"folders-as-files"_s);
    options.includeSubfolders = either(u"subfolders"_s, u"no-subfolders"_s);
    options.includeHiddenFiles = onlyIfSet(u"hidden"_s);
    options.skipRootFoldersAsFiles = onlyIfSet(u"skip-root"_s);
    options.mask = parser.value(u"mask"_s);
    options.preset = parser.value(u"preset"_s);
    options.rulesFile = parser.value(u"rules"_s);
    // --rule and --with interleave: take their values in the order the options came.
    const QStringList ruleValues = parser.values(u"rule"_s);
    const QStringList withValues = parser.values(u"with"_s);
    qsizetype nextRule = 0, nextWith = 0;
    for (const QString& name : parser.optionNames()) {
        if (name == u"rule"_s)
            options.rules.append({CliRuleOption::Form::Config, ruleValues[nextRule++]});
        else if (name == u"with"_s)
            options.rules.append({CliRuleOption::Form::Readable, withValues[nextWith++]});
    }
    options.json = parser.isSet(u"json"_s);
    options.quiet = parser.isSet(u"quiet"_s);
    options.rename = parser.isSet(u"rename"_s);
    options.overwrite = parser.isSet(u"overwrite"_s);
    options.noPlan = parser.isSet(u"no-plan"_s);
    options.allOrNothing = parser.isSet(u"all-or-nothing"_s);
    options.recover = parser.value(u"recover"_s);
    options.undoList = parser.value(u"undo-list"_s);
    options.importList = parser.value(u"import"_s);
    options.showRules = parser.isSet(u"show-rules"_s);
    options.names = parser.isSet(u"names"_s);
    options.noTags = parser.isSet(u"no-tags"_s);
    options.noValidate = parser.isSet(u"no-validate"_s);
    if (parser.isSet(u"date-format"_s))
        options.dateFormat = parser.value(u"date-format"_s);
    options.help = parser.isSet(u"help"_s);
    options.version = parser.isSet(u"version"_s);

    if (options.help || options.version || options.showRules)
        return result;
    if (parser.isSet(u"recover"_s)) {
        if (options.recover != u"finish"_s && options.recover != u"rollback"_s)
            result.error = u"--recover takes finish or rollback"_s;
        return result;
    }
    if (options.names)
        result.error = options.paths.isEmpty() ? u"no texts given"_s : QString();
    else if (options.paths.isEmpty() && options.lists.isEmpty() && options.importList.isEmpty())
        result.error = u"no paths given"_s;
    else if (!options.importList.isEmpty() && !(options.paths.isEmpty() && options.lists.isEmpty()))
        result.error = u"--import takes no paths"_s;
    else if (!options.undoList.isEmpty() && !options.rename)
        result.error = u"--undo-list needs --rename"_s;
    return result;
}
