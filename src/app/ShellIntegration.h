#pragma once

#include "util/DataFolders.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// The program's places in the desktop, all in the user's own folders: the preset file type
// (a shared MIME package for *.mvp, a desktop entry that loads a preset, the default in
// mimeapps.list), and the context-menu entry "Добавить в Morvane" for folders and for all
// files (a Dolphin service menu, a Nemo action and a Thunar action per kind, and one script
// for Nautilus and Caja, which cannot tell the two apart, kept while either kind is on).
// Each switch counts as on while all of its own files are there, and turning it off removes
// exactly those files (and its line in mimeapps.list). A file that cannot be written raises
// "Failed to create key <path>"; removal never raises.

enum class ContextMenuClass { Folders, AllFiles };

inline QString MorvaneRunningWarning()
{
    return QCoreApplication::translate(
        "ShellIntegration", "Похоже Morvane запущен.\rЗакройте программу, прежде чем продолжить...");
}

bool IsPresetAssociationRegistered();
void RegisterPresetAssociation(bool on, const QString& executable = ExecutablePath());

bool IsContextMenuRegistered(ContextMenuClass kind);
void RegisterContextMenu(ContextMenuClass kind, bool on, const QString& executable = ExecutablePath());

/// Turns every switch off, then, when another instance runs, shows the warning that it should
/// be closed first.
void UninstallShellIntegration(bool anotherInstanceRunning,
                               const std::function<void(const QString& text)>& showWarning);
