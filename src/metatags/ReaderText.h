#pragma once

#include <QByteArrayView>
#include <QString>

// 8-bit text taken out of files was shown in the system code page where such files come
// from; here it is taken as UTF-8 when it is valid UTF-8, and otherwise decoded by the
// code page the format declares or stands by.

/// The bytes as UTF-8 when they are valid, else in `codePage` (an encoding name the
/// converter knows; Windows-1252 when it knows none by that name).
QString DecodeFileText(QByteArrayView bytes, const char* codePage = "windows-1252");

/// The same with a Windows code page number, as compound documents declare it.
QString DecodeFileText(QByteArrayView bytes, int windowsCodePage);

/// The bytes before the first zero byte: formats that end text with a zero byte.
QByteArrayView UntilNul(QByteArrayView bytes);
