#pragma once

#include <functional>

class QWidget;

/// Runs a command of the window as the program's general error handler would: an error
/// it raises becomes one error message box and the program goes on. Every slot that runs
/// a command goes through here, so no exception crosses the event loop.
/// True when the command ran to its end.
bool runCommand(QWidget* parent, const std::function<void()>& command);
