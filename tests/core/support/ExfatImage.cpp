#include "ExfatImage.h"

#include <QFile>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Standard output of a tool that ended well; nothing otherwise.
std::optional<QString> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

ExfatImage::ExfatImage()
{
    if (!m_dir.isValid())
        return;
    const QString image = m_dir.filePath(u"exfat.img"_s);
    const QString mountPoint = m_dir.filePath(u"mnt"_s);
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(64 << 20))
        return;
    file.close();
    if (!Run(u"mkfs.exfat"_s, {image}) || !QDir().mkdir(mountPoint))
        return;
    const std::optional<QString> loop = Run(u"losetup"_s, {u"-f"_s, u"--show"_s, image});
    if (!loop || loop->isEmpty())
        return;
    m_loop = *loop;
    if (Run(u"mount.exfat-fuse"_s, {m_loop, mountPoint}))
        m_root = mountPoint;
}

ExfatImage::~ExfatImage()
{
    if (!m_root.isEmpty())
        Run(u"umount"_s, {m_root});
    if (!m_loop.isEmpty())
        Run(u"losetup"_s, {u"-d"_s, m_loop});
}
