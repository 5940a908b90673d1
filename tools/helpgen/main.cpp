// Writes a shipped help page from its template, filling in the tables that the program's own
// code defines, so the pages cannot drift from what the program does:
//   @HOST_ROUTINES@  the script routines the program declares, as scripts see them
//   @DATE_TOKENS@    the date pattern tokens, each with what the formatter makes of it
//   @META_TAGS@      the meta tags with their descriptions, in catalogue order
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
    const char16_t* meaning;
};

const Token kTokens[] = {
    {u"d", u"день месяца без ведущего нуля"},
    {u"dd", u"день месяца, две цифры"},
    {u"ddd", u"краткое название дня недели"},
    {u"dddd", u"полное название дня недели"},
    {u"ddddd", u"краткий формат даты системы"},
    {u"dddddd", u"полный формат даты системы"},
    {u"m", u"месяц без ведущего нуля (после часа — минуты)"},
    {u"mm", u"месяц, две цифры (после часа — минуты)"},
    {u"mmm", u"краткое название месяца"},
    {u"mmmm", u"полное название месяца"},
    {u"yy", u"год, две цифры"},
    {u"yyyy", u"год, четыре цифры"},
    {u"h", u"час без ведущего нуля"},
    {u"hh", u"час, две цифры"},
    {u"n", u"минуты без ведущего нуля"},
    {u"nn", u"минуты, две цифры"},
    {u"s", u"секунды без ведущего нуля"},
    {u"ss", u"секунды, две цифры"},
    {u"z", u"миллисекунды без ведущих нулей"},
    {u"zzz", u"миллисекунды, три цифры"},
    {u"hh.mm", u"mm сразу после часа — минуты"},
    {u"t", u"краткий формат времени системы"},
    {u"tt", u"полный формат времени системы"},
    {u"c", u"краткая дата и полное время системы"},
    {u"hh am/pm", u"12-часовые часы с am или pm, как написано в шаблоне"},
    {u"h a/p", u"12-часовые часы с a или p"},
    {u"h ampm", u"12-часовые часы с обозначением локали"},
    {u"e", u"год эры"},
    {u"gg", u"название эры"},
    {u"dd/mm/yyyy", u"\"/\" — разделитель даты системы"},
    {u"hh:nn", u"\":\" — разделитель времени системы"},
    {u"'день' d", u"текст в кавычках переносится как есть"},
    {u"yyyy-mm-dd hh.nn.ss", u"любой другой символ означает сам себя"},
};

QString Cell(const QString& text) { return u"<td><code>"_s + text.toHtmlEscaped() + u"</code></td>"_s; }

QString HostRoutines()
{
    QString rows;
    for (const QString& declaration : script::hostRoutineDeclarations())
        rows += u"<tr>"_s + Cell(declaration) + u"</tr>\n"_s;
    return rows;
}

QString DateTokens()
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
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QString rows;
    for (const Token& token : kTokens) {
        const QString pattern = QString::fromUtf16(token.pattern);
        rows += u"<tr>"_s + Cell(pattern) + u"<td>"_s + QString::fromUtf16(token.meaning).toHtmlEscaped()
                + u"</td>"_s + Cell(FormatDateTime(pattern, sample, russian)) + u"</tr>\n"_s;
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvane-helpgen TEMPLATE OUTPUT\n");
        return 2;
    }
    try {
        QString page =
            QString::fromUtf8(FileReadContent(QString::fromLocal8Bit(argv[1]), ReadFailure::Raise));
        page.replace(u"@HOST_ROUTINES@"_s, HostRoutines());
        page.replace(u"@DATE_TOKENS@"_s, DateTokens());
        page.replace(u"@META_TAGS@"_s, MetaTags());
        FileWriteContent(QString::fromLocal8Bit(argv[2]), page.toUtf8());
    } catch (const MorvaneError& error) {
        std::fprintf(stderr, "morvane-helpgen: %s\n", error.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
