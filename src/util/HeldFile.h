#pragma once

#include "util/UniqueFd.h"

#include <QByteArray>
#include <QString>

/// A file this run created and rewrites later, only where it still is that file: its
/// folder is held open (a folder renamed or swapped for a link meanwhile takes the
/// rewrite nowhere else), the item at its name is compared with the file created, and
/// the new version takes the name by exchanging places with it, so that whatever else
/// stands there is never replaced.
class HeldFile
{
public:
    /// Writes a complete new file at fileName, flushed, without replacing anything.
    /// Raises "Cannot create file "path". reason" (an item of that name: "File exists").
    HeldFile(const QString& fileName, const QByteArray& content);

    /// Puts a complete new version in the file's place: 0, or the errno of the failure,
    /// ESTALE when the item at its name is no longer the file (replaced, moved away,
    /// swapped for a link), which is then left as it is.
    int Rewrite(const QByteArray& content);
    /// Where the file's name is now: its folder's present path and its name.
    QString CurrentPath() const;

private:
    QByteArray inFolder(const QByteArray& name) const;
    bool isTheFile(const QByteArray& path) const;
    /// Gives temporary's file the target's name in place of the held file; 0 or the
    /// errno. temporary is left naming what is to go (empty: nothing).
    int publish(QByteArray& temporary, const QByteArray& target) const;

    UniqueFd m_folder;
    UniqueFd m_file;
    QByteArray m_name;
};
