#pragma once

#include <QString>
#include <QStringView>

/// Text of an HTML page with its character references decoded: the named ones of HTML 4
/// (among them the five of XML) and the numeric ones, decimal or hexadecimal. A reference
/// counts only with its closing ";"; an unknown name stays as written, and a number that
/// names no character gives U+FFFD.
QString DecodeHtmlEntities(QStringView text);
