#include "util/MountTable.h"

#include "util/FileNameCodec.h"

#include <QFile>
#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The table writes a space, tab, line break or backslash of a field as \ and three octal digits.
QByteArray Unescaped(QByteArrayView field)
{
    if (!field.contains('\\'))
        return field.toByteArray();
    QByteArray text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](qsizetype at) {
            return at < field.size() && field[at] >= '0' && field[at] <= '7';
        };
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            text.append(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            text.append(field[i]);
        }
    }
    return text;
}

// The pieces between single separators, empty ones kept, as QByteArray::split gives
// them: views into text, as every run of the program reads the whole table.
QVarLengthArray<QByteArrayView, 16> Pieces(QByteArrayView text, char separator)
{
    QVarLengthArray<QByteArrayView, 16> pieces;
    qsizetype start = 0;
    for (qsizetype end; (end = text.indexOf(separator, start)) >= 0; start = end + 1)
        pieces.append(text.sliced(start, end - start));
    pieces.append(text.sliced(start));
    return pieces;
}

// Kernel files report no size, so they are read as streams.
QByteArray ReadSmallFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
}

} // namespace

std::vector<MountEntry> ParseMountTable(const QByteArray& text)
{
    std::vector<MountEntry> mounts;
    for (const QByteArrayView line : Pieces(text, '\n')) {
        // id, parent id, major:minor, root, mount point, options, optional fields, "-",
        // type, source, the file system's options.
        const auto fields = Pieces(line, ' ');
        const auto dashAt =
            std::find(fields.begin() + std::min<qsizetype>(6, fields.size()), fields.end(), "-");
        const qsizetype dash = dashAt == fields.end() ? -1 : dashAt - fields.begin();
        if (fields.size() < 10 || dash < 0 || dash + 3 >= fields.size())
            continue;
        const auto device = Pieces(fields[2], ':');
        bool majorRead = false;
        bool minorRead = false;
        MountEntry mount;
        bool idRead = false;
        mount.id = fields[0].toULongLong(&idRead);
        if (device.size() == 2) {
            mount.major = device[0].toUInt(&majorRead);
            mount.minor = device[1].toUInt(&minorRead);
        }
        if (!idRead || !majorRead || !minorRead)
            continue;
        mount.mountPoint = DecodeFileName(Unescaped(fields[4]));
        mount.type = QString::fromLatin1(Unescaped(fields[dash + 1]));
        mount.source = Unescaped(fields[dash + 2]);
        for (const QByteArrayView options : {fields[5], fields[dash + 3]}) {
            for (const QByteArrayView option : Pieces(options, ','))
                mount.options.append(QString::fromUtf8(Unescaped(option)));
        }
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

QByteArray ReadMountTable()
{
    QFile file(u"/proc/self/mountinfo"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsRemovableBlockDevice(quint32 major, quint32 minor)
{
    const QString device = u"/sys/dev/block/%1:%2/"_s.arg(major).arg(minor);
    // A partition has no flag of its own: the disk it belongs to has.
    for (const QString& flag : QStringList{device + u"removable"_s, device + u"../removable"_s}) {
        const QByteArray value = ReadSmallFile(flag).trimmed();
        if (!value.isEmpty())
            return value == "1";
    }
    return false;
}

bool IsRemovableMount(const MountEntry& mount, const RemovableDeviceTest& removableDevice)
{
    if (mount.mountPoint == u"/"_s)
        return false;
    for (const QString& option : mount.options) {
        if (option.startsWith(u"uhelper="_s) || option == u"x-gvfs-show"_s)
            return true;
    }
    // Device number 0 is the kernel's own: memory, proc, network and FUSE file systems
    // without a block device.
    return mount.major != 0 && removableDevice(mount.major, mount.minor);
}
