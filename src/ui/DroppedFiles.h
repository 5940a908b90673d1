#pragma once

#include <QStringList>

class QMimeData;

/// The local files and folders of a drop or of the clipboard that still exist, in order:
/// other data, remote URLs and items gone since they were copied or dragged are left out.
QStringList droppedFiles(const QMimeData& data);
