#include "cli/CliOptions.h"

#include "cli/CliText.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QString CliUsageText()
{
    // The same text makes the manual page and the shell completions at build time; the
    // resources hold it in Russian too, picked by the default locale the language sets.
    QFile usage(u":/cli/morvane-cli.usage"_s);
    if (!usage.open(QIODevice::ReadOnly))
        qFatal("the usage text is not built in");
    return QString::fromUtf8(usage.readAll());
}

namespace {

/// One option: its long name (without the dashes), its one-letter form if it has
/// one, and what it does to the options; a valued option gets its value.
struct OptionSpec
{
    QStringView name;
    char16_t letter = 0;
    bool valued = false;
    void (*apply)(CliOptions& options, const QString& value);
};

// clang-format off
const OptionSpec kOptions[] = {
    {u"files-from-folders", 0, false, [](CliOptions& o, const QString&) { o.addFilesFromFolders = true; }},
    {u"no-files-from-folders", 0, false, [](CliOptions& o, const QString&) { o.addFilesFromFolders = false; }},
    {u"folders-as-files", 0, false, [](CliOptions& o, const QString&) { o.addFoldersAsFiles = true; }},
    {u"subfolders", 0, false, [](CliOptions& o, const QString&) { o.includeSubfolders = true; }},
    {u"no-subfolders", 0, false, [](CliOptions& o, const QString&) { o.includeSubfolders = false; }},
    {u"hidden", 0, false, [](CliOptions& o, const QString&) { o.includeHiddenFiles = true; }},
    {u"skip-root", 0, false, [](CliOptions& o, const QString&) { o.skipRootFoldersAsFiles = true; }},
    {u"mask", 0, true, [](CliOptions& o, const QString& v) { o.mask = v; }},
    {u"list", 0, true, [](CliOptions& o, const QString& v) { o.lists.append(v); }},
    {u"null", u'0', false, [](CliOptions& o, const QString&) { o.nullSeparated = true; }},
    {u"preset", 0, true, [](CliOptions& o, const QString& v) { o.preset = v; }},
    {u"rules", 0, true, [](CliOptions& o, const QString& v) { o.rulesFile = v; }},
    {u"rule", 0, true, [](CliOptions& o, const QString& v) { o.rules.append({CliRuleOption::Form::Config, v}); }},
    {u"with", 0, true, [](CliOptions& o, const QString& v) { o.rules.append({CliRuleOption::Form::Readable, v}); }},
    {u"show-rules", 0, false, [](CliOptions& o, const QString&) { o.showRules = true; }},
    {u"names", 0, false, [](CliOptions& o, const QString&) { o.names = true; }},
    {u"rename", 0, false, [](CliOptions& o, const QString&) { o.rename = true; }},
    {u"edit", 0, false, [](CliOptions& o, const QString&) { o.edit = true; }},
    {u"overwrite", 0, false, [](CliOptions& o, const QString&) { o.overwrite = true; }},
    {u"no-plan", 0, false, [](CliOptions& o, const QString&) { o.noPlan = true; }},
    {u"all-or-nothing", 0, false, [](CliOptions& o, const QString&) { o.allOrNothing = true; }},
    {u"recover", 0, true, [](CliOptions& o, const QString& v) { o.recover = v; }},
    {u"history", 0, false, [](CliOptions& o, const QString&) { o.history = true; }},
    {u"undo-history", 0, true, [](CliOptions& o, const QString& v) {
        bool number = false;
        const int n = v.toInt(&number);
        o.undoHistory = number && n > 0 ? n : -1;
    }},
    {u"undo-list", 0, true, [](CliOptions& o, const QString& v) { o.undoList = v; }},
    {u"import", 0, true, [](CliOptions& o, const QString& v) { o.importList = v; }},
    {u"no-tags", 0, false, [](CliOptions& o, const QString&) { o.noTags = true; }},
    {u"no-validate", 0, false, [](CliOptions& o, const QString&) { o.noValidate = true; }},
    {u"date-format", 0, true, [](CliOptions& o, const QString& v) { o.dateFormat = v; }},
    {u"clock-shift", 0, true, [](CliOptions& o, const QString& v) { o.clockShift = v; }},
    {u"json", 0, false, [](CliOptions& o, const QString&) { o.json = true; }},
    {u"quiet", 0, false, [](CliOptions& o, const QString&) { o.quiet = true; }},
    {u"help", u'h', false, [](CliOptions& o, const QString&) { o.help = true; }},
    {u"version", 0, false, [](CliOptions& o, const QString&) { o.version = true; }},
};
// clang-format on

/// Raised for a word that looks like an option and is none, or lacks its value.
struct OptionError
{
    QString text;
};

/// The option a long name stands for: the exact name, or the one option it begins.
const OptionSpec& LongOption(QStringView name)
{
    QList<const OptionSpec*> candidates;
    for (const OptionSpec& spec : kOptions) {
        if (spec.name == name)
            return spec;
        if (spec.name.startsWith(name))
            candidates.append(&spec);
    }
    if (candidates.size() == 1)
        return *candidates.front();
    if (candidates.isEmpty())
        throw OptionError{CliText::tr("unknown option --%1").arg(name)};
    QStringList names;
    for (const OptionSpec* spec : candidates)
        names.append(u"--"_s + spec->name);
    throw OptionError{CliText::tr("option --%1 is ambiguous: %2").arg(name, names.join(u", "_s))};
}

const OptionSpec* ShortOption(QChar letter)
{
    for (const OptionSpec& spec : kOptions)
        if (spec.letter != 0 && spec.letter == letter)
            return &spec;
    return nullptr;
}

/// Only a word of letters that are all options is read as them; any other word
/// after one dash ("-rename", "-", "-x.jpg") is a path.
bool IsShortOptionWord(QStringView word)
{
    if (word.size() < 2 || word[0] != u'-' || word[1] == u'-')
        return false;
    for (const QChar letter : word.sliced(1))
        if (!ShortOption(letter))
            return false;
    return true;
}

class ArgumentReader
{
public:
    explicit ArgumentReader(const QStringList& arguments) : m_arguments(arguments) {}

    void readInto(CliOptions& options)
    {
        bool onlyPaths = false;
        while (m_next < m_arguments.size()) {
            const QString& word = m_arguments[m_next++];
            if (onlyPaths)
                options.paths.append(word);
            else if (word == u"--"_s)
                onlyPaths = true;
            else if (word.startsWith(u"--"_s))
                readLong(options, QStringView(word).sliced(2));
            else if (IsShortOptionWord(word))
                readShort(options, QStringView(word).sliced(1));
            else
                options.paths.append(word);
        }
    }

private:
    void readLong(CliOptions& options, QStringView body)
    {
        const qsizetype equals = body.indexOf(u'=');
        const OptionSpec& spec = LongOption(equals < 0 ? body : body.first(equals));
        if (!spec.valued) {
            if (equals >= 0)
                throw OptionError{CliText::tr("option --%1 takes no value").arg(spec.name)};
            spec.apply(options, QString());
            return;
        }
        spec.apply(options, equals >= 0 ? body.sliced(equals + 1).toString() : nextValue(spec));
    }

    void readShort(CliOptions& options, QStringView letters)
    {
        for (const QChar letter : letters) {
            const OptionSpec& spec = *ShortOption(letter);
            spec.apply(options, spec.valued ? nextValue(spec) : QString());
        }
    }

    QString nextValue(const OptionSpec& spec)
    {
        if (m_next >= m_arguments.size())
            throw OptionError{CliText::tr("option --%1 needs a value").arg(spec.name)};
        return m_arguments[m_next++];
    }

    const QStringList& m_arguments;
    qsizetype m_next = 0;
};

QString ProblemOf(const CliOptions& options)
{
    if (options.clockShift && !ParseClockShift(*options.clockShift))
        return CliText::tr("--clock-shift takes days, hours and minutes, such as -1h30m or +2d");
    if (options.recover)
        return *options.recover == u"finish"_s || *options.recover == u"rollback"_s
                   ? QString()
                   : CliText::tr("--recover takes finish or rollback");
    if (options.history)
        return QString();
    if (options.undoHistory != 0)
        return options.undoHistory > 0 ? QString()
                                       : CliText::tr("--undo-history takes a pass number (1 for the newest)");
    if (options.names)
        return options.paths.isEmpty() ? CliText::tr("no texts given") : QString();
    if (options.paths.isEmpty() && options.lists.isEmpty() && options.importList.isEmpty())
        return CliText::tr("no paths given");
    if (!options.importList.isEmpty() && !(options.paths.isEmpty() && options.lists.isEmpty()))
        return CliText::tr("--import takes no paths");
    if (!options.undoList.isEmpty() && !options.rename)
        return CliText::tr("--undo-list needs --rename");
    return QString();
}

} // namespace

std::optional<qint64> ParseClockShift(const QString& text)
{
    static const QRegularExpression pattern(
        u"^([+-]?)(?:([0-9]{1,6})d)?(?:([0-9]{1,6})h)?(?:([0-9]{1,7})m)?$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) + match.capturedLength(4) == 0)
        return std::nullopt;
    const qint64 minutes = (match.captured(2).toLongLong() * 24 + match.captured(3).toLongLong()) * 60
                           + match.captured(4).toLongLong();
    return match.captured(1) == u"-"_s ? -minutes : minutes;
}

CliParseResult ParseCliArguments(const QStringList& arguments)
{
    CliParseResult result;
    try {
        ArgumentReader(arguments).readInto(result.options);
    } catch (const OptionError& error) {
        result.error = error.text;
        return result;
    }
    const CliOptions& options = result.options;
    if (!(options.help || options.version || options.showRules))
        result.error = ProblemOf(options);
    return result;
}
