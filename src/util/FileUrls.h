#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Local file URLs as file managers, play lists and the clipboard carry them.

/// "file://" and the path's bytes, percent-encoded: bytes that are not UTF-8 survive.
QByteArray FileUrl(const QString& path);
/// The path of a local file URL, decoded from its bytes; nothing for any other URL.
std::optional<QString> PathFromFileUrl(QByteArrayView url);
