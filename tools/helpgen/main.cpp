// Writes a shipped help page from its template, filling in the tables that the program's own
// code defines, so the pages cannot drift from what the program does:
//   @HOST_ROUTINES@  the script routines the program declares, as scripts see them
//   @DATE_TOKENS@    the date pattern tokens, each with what the formatter makes of it
//   @META_TAGS@      the meta tags with their descriptions, in catalogue order
//   morvane-helpgen TEMPLATE OUTPUT LANGUAGE   (LANGUAGE: ru or en, the page's)
#include "metatags/MetaTagCatalogue.h"
#include "script/ScriptHostApi.h"
#include "util/DateTime.h"
#include "util/DateTimeFormat.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
struct Token
{
    const char16_t* pattern;
    const char16_t* russian; // what it means, in each language of the pages
    const char16_t* english;
    const char16_t* englishPattern = nullptr; // where the English page shows another example
};

const Token kTokens[] = {
    {u"d", u"день месяца без ведущего нуля", u"day of the month without a leading zero"},
    {u"dd", u"день месяца, две цифры", u"day of the month, two digits"},
    {u"ddd", u"краткое название дня недели", u"short name of the weekday"},
    {u"dddd", u"полное название дня недели", u"full name of the weekday"},
    {u"ddddd", u"краткий формат даты системы", u"the system's short date format"},
    {u"dddddd", u"полный формат даты системы", u"the system's long date format"},
    {u"m", u"месяц без ведущего нуля (после часа — минуты)",
     u"month without a leading zero (after an hour: minutes)"},
    {u"mm", u"месяц, две цифры (после часа — минуты)", u"month, two digits (after an hour: minutes)"},
    {u"mmm", u"краткое название месяца", u"short name of the month"},
    {u"mmmm", u"полное название месяца", u"full name of the month"},
    {u"yy", u"год, две цифры", u"year, two digits"},
    {u"yyyy", u"год, четыре цифры", u"year, four digits"},
    {u"h", u"час без ведущего нуля", u"hour without a leading zero"},
    {u"hh", u"час, две цифры", u"hour, two digits"},
    {u"n", u"минуты без ведущего нуля", u"minutes without a leading zero"},
    {u"nn", u"минуты, две цифры", u"minutes, two digits"},
    {u"s", u"секунды без ведущего нуля", u"seconds without a leading zero"},
    {u"ss", u"секунды, две цифры", u"seconds, two digits"},
    {u"z", u"миллисекунды без ведущих нулей", u"milliseconds without leading zeros"},
    {u"zzz", u"миллисекунды, три цифры", u"milliseconds, three digits"},
    {u"hh.mm", u"mm сразу после часа — минуты", u"mm right after an hour means minutes"},
    {u"t", u"краткий формат времени системы", u"the system's short time format"},
    {u"tt", u"полный формат времени системы", u"the system's long time format"},
    {u"c", u"краткая дата и полное время системы", u"the system's short date and long time"},
    {u"hh am/pm", u"12-часовые часы с am или pm, как написано в шаблоне",
     u"12-hour clock with am or pm, written as in the pattern"},
    {u"h a/p", u"12-часовые часы с a или p", u"12-hour clock with a or p"},
    {u"h ampm", u"12-часовые часы с обозначением локали", u"12-hour clock with the locale's designator"},
    {u"e", u"год эры", u"year of the era"},
    {u"gg", u"название эры", u"name of the era"},
    {u"dd/mm/yyyy", u"\"/\" — разделитель даты системы", u"\"/\" is the system's date separator"},
    {u"hh:nn", u"\":\" — разделитель времени системы", u"\":\" is the system's time separator"},
    {u"'день' d", u"текст в кавычках переносится как есть", u"quoted text is copied as it is", u"'day' d"},
    {u"yyyy-mm-dd hh.nn.ss", u"любой другой символ означает сам себя",
     u"any other character stands for itself"},
};

QString Cell(const QString& text) { return u"<td><code>"_s + text.toHtmlEscaped() + u"</code></td>"_s; }

QString HostRoutines()
{
    QString rows;
    for (const QString& declaration : script::hostRoutineDeclarations())
        rows += u"<tr>"_s + Cell(declaration) + u"</tr>\n"_s;
    return rows;
}

QString DateTokens(bool english)
{
    DateTimeParts parts;
    parts.year = 2026;
    parts.month = 3;
    parts.day = 7;
    parts.hour = 14;
    parts.minute = 5;
    parts.second = 9;
    parts.millisecond = 42;
    TDateTime sample = 0;
    TryEncodeDateTime(parts, sample);
    const QLocale locale = english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   : QLocale(QLocale::Russian, QLocale::Russia);
    QString rows;
    for (const Token& token : kTokens) {
        const QString pattern =
            QString::fromUtf16(english && token.englishPattern ? token.englishPattern : token.pattern);
        const QString meaning = QString::fromUtf16(english ? token.english : token.russian);
        rows += u"<tr>"_s + Cell(pattern) + u"<td>"_s + meaning.toHtmlEscaped() + u"</td>"_s
                + Cell(FormatDateTime(pattern, sample, locale)) + u"</tr>\n"_s;
    }
    return rows;
}
QString MetaTags()
{
    QString rows;
    for (const TMetaTagRecord& tag : MetaTagCatalogue)
        rows += u"<tr>"_s + Cell(WrapMetaTag(QString(tag.Name))) + u"<td>"_s
                + QString(tag.Description).toHtmlEscaped() + u"</td></tr>\n"_s;
    return rows;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QByteArrayView language = argc == 4 ? QByteArrayView(argv[3]) : QByteArrayView();
    if (language != "ru" && language != "en") {
        std::fprintf(stderr, "usage: morvane-helpgen TEMPLATE OUTPUT ru|en\n");
        return 2;
    }
    try {
        QString page =
            QString::fromUtf8(FileReadContent(QString::fromLocal8Bit(argv[1]), ReadFailure::Raise));
        page.replace(u"@HOST_ROUTINES@"_s, HostRoutines());
        page.replace(u"@DATE_TOKENS@"_s, DateTokens(language == "en"));
        page.replace(u"@META_TAGS@"_s, MetaTags());
        FileWriteContent(QString::fromLocal8Bit(argv[2]), page.toUtf8());
    } catch (const MorvaneError& error) {
        std::fprintf(stderr, "morvane-helpgen: %s\n", error.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
