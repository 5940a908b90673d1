#pragma once

#include <QtGlobal>

/// Bytes of a file from `begin` up to `end`, such as a structure kept inside another format.
struct FileSpan
{
    qint64 begin;
    qint64 end;
};
