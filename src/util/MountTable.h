#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// One mount as the kernel's mount table (mountinfo) lists it.
struct MountEntry
{
    quint64 id = 0; // the mount's number, as statx() reports it
    QString mountPoint;
    QString type;
    QByteArray source;
    QStringList options; // the mount's own, then the file system's
    quint32 major = 0;
    quint32 minor = 0;
};

/// The mounts of a mount table in mountinfo form; lines it cannot read are passed over.
std::vector<MountEntry> ParseMountTable(const QByteArray& text);
/// This process's mount table.
QByteArray ReadMountTable();

/// Whether the block device is one the kernel calls removable (itself or, for a
/// partition, the disk it is on).
bool IsRemovableBlockDevice(quint32 major, quint32 minor);

using RemovableDeviceTest = std::function<bool(quint32 major, quint32 minor)>;

/// Media the user plugs in: a mount of a removable block device, or one a desktop's disk
/// service made for the user (its options name the helper). The root folder never is.
bool IsRemovableMount(const MountEntry& mount,
                      const RemovableDeviceTest& removableDevice = IsRemovableBlockDevice);
