#pragma once

#include <QByteArray>
#include <QString>

/// Writes `content` to `folder`/`name` and returns the path; fails the test when it cannot.
QString WriteTestFile(const QString& folder, const QString& name, const QByteArray& content);

/// Makes a socket at `folder`/`name`: an item that is not a folder and that nobody, not even
/// root, can open for reading. Returns its path, or empty when sockets cannot be made there.
QString MakeUnopenableFile(const QString& folder, const QString& name);
