#pragma once

#include <QString>
#include <QTemporaryDir>

/// A small exFAT file system mounted through FUSE for the life of the object: an
/// image file on a loop device, as exfat-fuse mounts only block devices when run as
/// root. Root() is empty where it cannot be made (tools missing, no loop devices, not
/// root); tests then skip.
class ExfatImage
{
public:
    ExfatImage();
    ~ExfatImage();
    ExfatImage(const ExfatImage&) = delete;
    ExfatImage& operator=(const ExfatImage&) = delete;

    const QString& Root() const { return m_root; }

private:
    QTemporaryDir m_dir;
    QString m_loop;
    QString m_root;
};
