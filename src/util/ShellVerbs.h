#pragma once

#include <QString>

// The desktop's verbs on a path. Each starts a program without waiting for it and gives true
// when the program started; none runs a shell or waits for a desktop service.

/// Opens the path with its default application (xdg-open).
bool ShellOpen(const QString& path);
/// ShellOpen of an existing folder; false for anything else.
bool ExploreFolder(const QString& path);
/// Opens the path in a text editor: the desktop's default for text/plain unless that runs
/// in a terminal, else the first installed of the common desktop editors, else xdg-open.
bool OpenInNotepad(const QString& path);
