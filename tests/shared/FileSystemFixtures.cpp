#include "shared/FileSystemFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr long kFuseMagic = 0x65735546;

/// Runs a tool to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QString Tool(const QString& name)
{
    return QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/sbin"_s, u"/usr/bin"_s, u"/bin"_s});
}

} // namespace

ExfatMount::ExfatMount()
{
    const QString mkfs = Tool(u"mkfs.exfat"_s);
    const QString mountTool = Tool(u"mount.exfat-fuse"_s);
    if (mkfs.isEmpty() || mountTool.isEmpty()) {
        fail(u"mkfs.exfat or mount.exfat-fuse is missing (exfatprogs, exfat-fuse)"_s);
        return;
    }
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        fail(u"/dev/fuse cannot be used here"_s);
        return;
    }
    if (!m_base.isValid()) {
        fail(u"no temporary folder"_s);
        return;
    }
    const QString image = m_base.filePath(u"card.img"_s);
    m_mountPoint = m_base.filePath(u"card"_s);
    QFile file(image);
    if (!QDir().mkpath(m_mountPoint) || !file.open(QIODevice::WriteOnly) || !file.resize(32 << 20)) {
        fail(u"cannot make the image file"_s);
        return;
    }
    file.close();
    if (!Run(mkfs, {image})) {
        fail(u"mkfs.exfat failed"_s);
        return;
    }
    // As root the FUSE driver mounts a block device only: a loop device stands for the image.
    QString device = image;
    if (geteuid() == 0) {
        const std::optional<QByteArray> loop = Run(Tool(u"losetup"_s), {u"-f"_s, u"--show"_s, image});
        if (!loop) {
            fail(u"no loop device for the image"_s);
            return;
        }
        m_loopDevice = QString::fromUtf8(loop->trimmed());
        device = m_loopDevice;
    }
    struct statfs fs = {};
    if (!Run(mountTool, {device, m_mountPoint})
        || statfs(QFile::encodeName(m_mountPoint).constData(), &fs) != 0 || fs.f_type != kFuseMagic) {
        fail(u"mount.exfat-fuse could not mount the image"_s);
        return;
    }
    m_mounted = true;
}

ExfatMount::~ExfatMount()
{
    if (m_mounted) {
        const QByteArray path = QFile::encodeName(m_mountPoint);
        if (umount2(path.constData(), 0) != 0)
            Run(Tool(u"fusermount3"_s), {u"-u"_s, m_mountPoint});
    }
    // Detaching a device the driver still holds leaves it to go once the driver ends.
    if (!m_loopDevice.isEmpty())
        Run(Tool(u"losetup"_s), {u"-d"_s, m_loopDevice});
}

bool ExfatMount::fail(const QString& reason)
{
    m_reason = u"no exFAT mount: "_s + reason;
    return false;
}

bool ExfatMount::DropCachedInodes()
{
    sync();
    QFile control(u"/proc/sys/vm/drop_caches"_s);
    if (!control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || control.write("2\n") != 2)
        return false;
    // The kernel tells the driver to forget its items without waiting for it.
    QThread::msleep(100);
    return true;
}

void AddFileSystemRows(const char* what)
{
    QTest::addColumn<TestFileSystem>("fileSystem");
    const std::pair<const char*, TestFileSystem> rows[] = {
        {"ext4", TestFileSystem::Ext4}, {"tmpfs", TestFileSystem::Tmpfs}, {"exfat", TestFileSystem::Exfat}};
    for (const auto& [name, fileSystem] : rows)
        QTest::addRow("%s on %s", what, name) << fileSystem;
}

ScratchFolder::ScratchFolder(TestFileSystem fileSystem)
{
    switch (fileSystem) {
    case TestFileSystem::Ext4: m_temporary.emplace(u"/tmp/morvane-XXXXXX"_s); break;
    case TestFileSystem::Tmpfs: m_temporary.emplace(u"/dev/shm/morvane-XXXXXX"_s); break;
    case TestFileSystem::Exfat:
        m_exfat = std::make_unique<ExfatMount>();
        if (!m_exfat->IsMounted()) {
            m_reason = m_exfat->Reason();
            return;
        }
        m_path = m_exfat->Path();
        return;
    }
    if (!m_temporary->isValid()) {
        m_reason = u"no temporary folder on that file system"_s;
        return;
    }
    m_path = m_temporary->path();
}

ScratchFolder::~ScratchFolder() = default;
