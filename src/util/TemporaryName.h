#pragma once

#include "util/UniqueFd.h"

#include <QByteArray>

#include <sys/types.h>

/// A hidden name beside name in the same folder (folder part kept, ".name."
/// plus random letters), for writing a new version before it is published.
/// Callers create it exclusively and try again on EEXIST.
QByteArray HiddenTemporaryName(const QByteArray& encodedPath);
/// Creates a new file, write only, at a fresh HiddenTemporaryName of encodedPath and
/// sets name to it; an invalid descriptor (errno set) when none could be made.
UniqueFd CreateHiddenTemporary(const QByteArray& encodedPath, mode_t mode, QByteArray& name);
