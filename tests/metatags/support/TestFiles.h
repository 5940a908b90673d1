#pragma once

#include <QByteArray>
#include <QString>

/// Writes `content` to `folder`/`name` and returns the path; fails the test when it cannot.
QString WriteTestFile(const QString& folder, const QString& name, const QByteArray& content);
