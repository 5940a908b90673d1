#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// File names on disk are bytes. They decode as UTF-8; a byte that is not part of
// a valid sequence becomes U+F700 + byte, and a genuine character of the escape
// range U+F780..U+F7FF is escaped byte by byte the same way, so every name on
// disk round-trips exactly: EncodeFileName(DecodeFileName(b)) == b.

/// Escape character for the byte b (0x80..0xFF).
constexpr char16_t FileNameEscape(unsigned char b) { return char16_t(0xF700 + b); }
constexpr bool IsFileNameEscape(char16_t c) { return c >= 0xF780 && c <= 0xF7FF; }

QString DecodeFileName(QByteArrayView bytes);
/// DecodeFileName appended to text, for callers that gather many names in one buffer.
void AppendDecodedFileName(QString& text, QByteArrayView bytes);
QByteArray EncodeFileName(QStringView name);
/// EncodeFileName appended to out, for callers that build many paths in one buffer.
void AppendEncodedFileName(QByteArray& out, QStringView name);
/// EncodeFileName for a system call; nothing, with errno set to EINVAL, for a path that
/// holds a NUL, which the call would take for its end and so reach another item.
std::optional<QByteArray> SystemPath(QStringView path);
