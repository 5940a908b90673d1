#include "ui/ClipboardFiles.h"

#include "util/FileUrls.h"
#include "util/Paths.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kUriList = u"text/uri-list"_s;
const QString kGnomeList = u"x-special/gnome-copied-files"_s;
const QString kKdeCut = u"application/x-kde-cutselection"_s;

enum class PasteEffect { Copy, Move };

void putFiles(const QStringList& paths, PasteEffect effect)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (paths.isEmpty() || !clipboard)
        return;
    QList<QByteArray> urls;
    for (const QString& path : paths)
        urls.append(FileUrl(WideExpandFileName(path)));

    auto* data = new QMimeData;
    data->setData(kUriList, urls.join("\r\n") + "\r\n");
    data->setData(kGnomeList, (effect == PasteEffect::Move ? "cut\n"_ba : "copy\n"_ba) + urls.join('\n'));
    if (effect == PasteEffect::Move)
        data->setData(kKdeCut, "1"_ba);
    clipboard->setMimeData(data);
}

QStringList filesOfUrlLines(const QList<QByteArray>& lines)
{
    QStringList files;
    for (const QByteArray& line : lines) {
        const QByteArray url = line.trimmed();
        if (url.isEmpty() || url.startsWith('#'))
            continue;
        if (const std::optional<QString> path = PathFromFileUrl(url))
            files.append(*path);
    }
    return files;
}

} // namespace

void CopyFilesToClipboard(const QStringList& paths) { putFiles(paths, PasteEffect::Copy); }

void CutFilesToClipboard(const QStringList& paths) { putFiles(paths, PasteEffect::Move); }

int ClipboardFileCount() { return int(clipboardFiles().size()); }

QStringList clipboardFiles()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data ? filesFromMimeData(*data) : QStringList();
}

QStringList filesFromMimeData(const QMimeData& data)
{
    if (data.hasFormat(kUriList))
        return filesOfUrlLines(data.data(kUriList).split('\n'));
    if (data.hasFormat(kGnomeList))
        return filesOfUrlLines(data.data(kGnomeList).split('\n').mid(1));
    return {};
}
