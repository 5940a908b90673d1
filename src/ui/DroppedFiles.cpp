#include "ui/DroppedFiles.h"

#include "ui/ClipboardFiles.h"
#include "util/FileLookups.h"

QStringList droppedFiles(const QMimeData& data)
{
    QStringList files = filesFromMimeData(data);
    files.removeIf([](const QString& path) { return !ItemExists(path); });
    return files;
}
