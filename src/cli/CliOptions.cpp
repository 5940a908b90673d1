#include "cli/CliOptions.h"

#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

QString CliUsageText()
{
    return uR"(Usage: morvane-cli [OPTIONS] PATH...

Adds the paths as Morvane does, runs the rule chain over every entry (preview),
validates the new names and prints one line per entry in list order:
  full path <TAB> new name <TAB> state
The state is one of none, renamed, failed, valid, invalid-name, target-exists,
path-too-long, duplicate. A tab, line feed, carriage return or backslash inside a
field is written as \t, \n, \r, \\ (in every output but the readable rule form). Paths
are written as the bytes they have on disk; a relative PATH is taken from the current
folder. Put -- before paths that begin with "-".

Adding (a folder follows the folder settings; these override them):
  --files-from-folders      a folder yields the files in it
  --no-files-from-folders   a folder yields no files
  --folders-as-files        a folder yields itself and its subfolders as entries
  --subfolders              descend into subfolders
  --no-subfolders           stay in the given folder
  --hidden                  include hidden (dot) files and folders
  --skip-root               with --folders-as-files, leave out the given folder itself
  --mask MASK               add only the files of folders whose names match MASK
  --list FILE               also add the paths of a list file (.m3u, .pls or .txt, by
                            its extension), after the PATHs; repeatable; a missing
                            FILE or another extension is a usage error

Rules (rules from a preset or file first, then every --rule in order):
  --preset NAME             the preset NAME from the presets folder
  --rules FILE              a rule-list file (the preset format)
  --with TYPE:KEY=VALUE,... one rule in readable form; repeatable, and taken in
                            command-line order with --rule, e.g.
                            --with 'Insert:Text=:EXIF_Date: ,Where=prefix'.
                            Keys are the type's Config keys in any letter case; keys
                            left out keep a new rule's defaults. Values are plain text:
                            \, is a comma, \\ a backslash, \t \n \r a tab, line feed,
                            carriage return. Booleans: yes/no, true/false, on/off, 1/0;
                            enumerations: the names of their values or their numbers
                            (an error lists the keys or values a rule takes)
  --rule TYPE:CONFIG        one rule by its type name and Config string; repeatable,
                            e.g. --rule 'Insert:TEXT:x;WHERE:1'. Keys left out read
                            as empty or 0; --show-rules prints a type's full Config
                            (--rule TYPE alone gives its defaults)
  --show-rules              print each rule as type <TAB> statement <TAB> Config <TAB>
                            readable form and exit; the readable form is written as it
                            is (it holds no tab or line break), to be given to --with
  --names                   analyzer mode: every argument is a plain text run through
                            the rules on its own (no path, no tags); one result a line

Renaming:
  --rename                  rename after the preview, then print the lines again
  --overwrite               let a rename replace an existing file at its target
                            (a folder is never replaced)
  --undo-list FILE          with --rename, write a new FILE (an existing one is
                            refused) that records for every entry its path and
                            where it came from, in the order opposite to the
                            renames: the last rename first (FILE ending in .txt:
                            tab separated, otherwise commas; fields holding the
                            separator, a quote or a line break are quoted). It is
                            written in full before the first rename, as planned,
                            and rewritten with what was really renamed once the
                            pass is done; when it cannot be written, nothing is
                            renamed. "--import FILE --rename" replays it from the
                            top, so the last rename is undone first and chains of
                            renames (and folders with renamed contents) unwind
  --import FILE             take the entries and their new names from a list written
                            by --undo-list or by the program's export, instead of
                            paths; without rules no preview runs and entries with
                            an empty new name are left unmarked, with rules every
                            entry is previewed; an entry with a relative path is
                            never moved

Settings (otherwise the program's settings file is read, never written):
  --no-tags                 do not expand meta tags
  --no-validate             do not validate: every state is none
  --date-format FMT         the date-time pattern of the date meta tags

Output:
  --json                    print one JSON array of objects {path, newName, state}
                            (with --rename: the entries after the pass only);
                            names that are not UTF-8 on disk carry private-use
                            characters U+F780..U+F7FF for their bytes
  --quiet                   no progress line (otherwise shown on standard error when
                            it is a terminal and the run takes more than a second)
  --help                    show this text
  --version                 show the version

Exit status: 0 when everything went through; 1 when an entry failed to rename
(each failure is told on standard error with its reason), when nothing was
renamed because every new name was empty, when the undo list could not be
rewritten, or when the preview stopped on an error; 2 for a usage error, a rules
file or preset without a rule that can be read, a list that cannot be read, or a
relative path when the current folder cannot be read. Warnings (a rule type this
program does not know) go to standard error and change nothing else. 128 + the
signal (130 for SIGINT or Ctrl+C, 143 for SIGTERM, 129 for SIGHUP) when a signal
stopped the run: before renaming starts it ends the run at once with nothing
changed; during a rename the entry being moved is finished, the undo list is
written with every entry moved, the lines show each entry's true state, and
further signals wait until the undo list is written.
)"_s;
}

CliParseResult ParseCliArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QStringList flags = {u"files-from-folders"_s, u"no-files-from-folders"_s, u"folders-as-files"_s,
                               u"subfolders"_s, u"no-subfolders"_s, u"hidden"_s, u"skip-root"_s,
                               u"show-rules"_s, u"names"_s, u"json"_s, u"quiet"_s, u"rename"_s, u"overwrite"_s,
                               u"no-tags"_s, u"no-validate"_s, u"help"_s, u"version"_s};
    for (const QString& flag : flags)
        parser.addOption(QCommandLineOption(flag));
    const QStringList valued = {u"mask"_s, u"preset"_s, u"rules"_s, u"rule"_s, u"with"_s, u"undo-list"_s,
                                u"import"_s, u"date-format"_s, u"list"_s};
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
