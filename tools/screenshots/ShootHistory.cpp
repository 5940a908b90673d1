#include "ShotWriter.h"

#include "ui/dialogs/PromptsHost.h"
#include "ui/dialogs/TForm_History.h"
#include "util/FileOperations.h"

#include <QDateTime>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

struct ShotPass
{
    QDateTime when; // local time, so that every time zone shows the same
    QString folder;
    QStringList names;
};

/// A history record as a finished pass writes it: every move from its old name to its new.
QByteArray RecordOf(const ShotPass& pass)
{
    QByteArray text = "morvane-history 1\n" + pass.when.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n';
    for (qsizetype i = 0; i < pass.names.size(); ++i)
        text += (pass.folder + u"/IMG_%1.jpg"_s.arg(i + 1, 4, 10, QChar(u'0'))).toUtf8() + '\t'
                + (pass.folder + u'/' + pass.names[i]).toUtf8() + "\t0\t0\n";
    return text;
}

QStringList Numbered(const QString& pattern, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << pattern.arg(i, 3, 10, QChar(u'0'));
    return names;
}

} // namespace

void ShootHistory(ShotWriter& shots)
{
    ShotFolder state(u"state"_s);
    QDir(state.path()).mkpath(u"History"_s);
    const ShotPass passes[] = {
        {QDateTime({2026, 7, 14}, {10, 30}), u"/home/user/Изображения/Отпуск 2026"_s,
         Numbered(u"2026-07-14 Отпуск на море %1.jpg"_s, 120)},
        {QDateTime({2026, 7, 14}, {11, 5}), u"/home/user/Музыка/Альбом"_s, Numbered(u"%1 - Песня.mp3"_s, 12)},
        {QDateTime({2026, 7, 15}, {9, 12}), u"/home/user/Документы"_s, {u"Письмо.txt"_s, u"Счёт.pdf"_s}},
    };
    for (const ShotPass& pass : passes)
        FileWriteContent(
            state.filePath(u"History/"_s + pass.when.toString(u"yyyyMMdd-HHmmss"_s) + u"-000-shot.history"_s),
            RecordOf(pass));
    PromptsHost host(nullptr);
    TForm_History history(state.path() + u'/', host);
    auto* list = history.findChild<QTreeWidget*>(u"TreeWidget_Passes"_s);
    list->setCurrentItem(list->topLevelItem(1));
    shots.save(history, u"history"_s);
}
