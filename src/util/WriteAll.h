#pragma once

#include <QtGlobal>

/// Writes all size bytes to fd, resuming after signals and short writes. False with
/// errno set on failure (EIO when the system wrote nothing and gave no reason).
bool WriteAll(int fd, const char* data, qsizetype size);
