#pragma once

#include <QDBusConnection>
#include <QString>

/// Asks the desktop's file manager (org.freedesktop.FileManager1 on the session bus) to show
/// the item's properties, without waiting for it. False at once when there is no bus or no
/// file manager on it that runs or can be started.
bool ShowFileProperties(const QString& path, const QDBusConnection& bus = QDBusConnection::sessionBus());
