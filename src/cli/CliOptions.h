#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// One --rule (type and Config string) or --with (the readable form).
struct CliRuleOption
{
    enum class Form { Config, Readable };
    Form form = Form::Config;
    QString text;
};

/// What one run of morvane-cli was asked to do. Unset overrides leave the
/// value of the settings file.
struct CliOptions
{
    QStringList paths;          // "-" reads paths from standard input
    QStringList lists;          // play lists and path lists whose paths are added after paths
    bool nullSeparated = false; // paths read and entries written end in NUL

    std::optional<bool> addFilesFromFolders;
    std::optional<bool> addFoldersAsFiles;
    std::optional<bool> includeSubfolders;
    std::optional<bool> includeHiddenFiles;
    std::optional<bool> skipRootFoldersAsFiles;
    QString mask;

    QString preset;
    QString rulesFile;
    QList<CliRuleOption> rules; // in command-line order

    bool json = false;
    bool quiet = false;
    bool rename = false;
    bool edit = false; // the new names in the user's editor after the preview
    bool overwrite = false;
    bool noPlan = false;
    bool allOrNothing = false;
    std::optional<QString> recover; // "finish" or "rollback": settle an interrupted pass and stop
    bool history = false;
    int undoHistory = 0; // undo the n-th newest pass of the history and every later one; -1: not a number
    QString undoList;
    QString importList;
    bool showRules = false;
    bool names = false;

    bool noTags = false;
    bool noValidate = false;
    std::optional<QString> dateFormat;
    std::optional<QString> clockShift; // as given: "+1d2h30m", "-45m"

    bool help = false;
    bool version = false;
};

/// The options, or the reason they are not usable.
struct CliParseResult
{
    CliOptions options;
    QString error;
};

/// A clock shift as "--clock-shift" takes it ("+1d2h30m", "-45m", "2h") in minutes;
/// nothing for any other text.
std::optional<qint64> ParseClockShift(const QString& text);

CliParseResult ParseCliArguments(const QStringList& arguments);
QString CliUsageText();
