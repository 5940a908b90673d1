#pragma once

#include <QByteArray>

/// A hidden name beside name in the same folder (folder part kept, ".name."
/// plus random letters), for writing a new version before it is published.
/// Callers create it exclusively and try again on EEXIST.
QByteArray HiddenTemporaryName(const QByteArray& encodedPath);
