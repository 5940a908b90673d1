#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// The clipboard's file list as file managers share it: a text/uri-list, and the marks that
// tell a paste to copy or to move (x-special/gnome-copied-files, application/x-kde-cutselection).

/// Puts the paths, made absolute, on the clipboard to be copied; nothing for an empty list.
void CopyFilesToClipboard(const QStringList& paths);
/// The same, marked to be moved by the paste.
void CutFilesToClipboard(const QStringList& paths);

/// How many local files the clipboard's file list holds.
int ClipboardFileCount();
/// The local files of the clipboard's file list, in order.
QStringList clipboardFiles();

/// The local files of a file list (a paste or a drop): its text/uri-list, or its GNOME list
/// when only that is offered. URLs of other hosts and schemes are left out.
QStringList filesFromMimeData(const QMimeData& data);
