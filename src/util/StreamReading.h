#pragma once

#include <QByteArray>
#include <QString>

// Reading what has no size to look up: standard input, pipes, FIFOs, terminals.

/// Everything fd gives until its end; raises MorvaneError naming what on a read error.
QByteArray ReadStreamToEnd(int fd, const QString& what);
/// Opens fileName (a FIFO or /dev/fd/N too) and reads it to its end; raises on failure.
QByteArray StreamReadContent(const QString& fileName);
