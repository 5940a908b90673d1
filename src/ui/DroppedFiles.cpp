#include "ui/DroppedFiles.h"

#include "ui/ClipboardFiles.h"
#include "util/FileLookups.h"

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList files = FilesFromMimeData(data);
    files.removeIf([](const QString& path) { return !ItemExists(path); });
    return files;
}
