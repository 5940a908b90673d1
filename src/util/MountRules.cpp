#include "util/MountRules.h"

#include "util/DirectoryStream.h"
#include "util/FileNameCodec.h"
#include "util/MountTable.h"
#include "util/Paths.h"
#include "util/UniqueFd.h"
#include "util/WideStrings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Magic numbers that <linux/magic.h> of older systems lacks.
constexpr unsigned long kExfatMagic = 0x2011BAB0;
constexpr unsigned long kNtfs3Magic = 0x7366746E;
constexpr unsigned long kCifsMagic = 0xFF534D42;
constexpr unsigned long kSmb2Magic = 0xFE534D42;
constexpr unsigned long kF2fsMagic = 0xF2F52010;

constexpr int kNameMax = 255;

/// A mount as the system names it while it is mounted.
struct MountId
{
    quint64 device;
    quint64 mountId;
    unsigned long magic;
    friend bool operator==(const MountId&, const MountId&) = default;
};

size_t qHash(const MountId& id, size_t seed = 0) { return qHashMulti(seed, id.device, id.mountId, id.magic); }

/// What is known of a mount as a whole.
struct MountFacts
{
    MountRules rules;
    bool folderAttribute = false; // folders may carry the casefold attribute
};

/// The mount table's line for the mount.
std::optional<MountEntry> MountLineOf(quint64 mountId)
{
    for (MountEntry& mount : ParseMountTable(ReadMountTable())) {
        if (mount.id == mountId)
            return std::move(mount);
    }
    return std::nullopt;
}

/// The name with its ASCII letters in the other case; empty when it has none.
QByteArray OtherCase(const QByteArray& name)
{
    QByteArray other = name;
    bool changed = false;
    for (char& c : other) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        else
            continue;
        changed = true;
    }
    return changed ? other : QByteArray();
}

/// Looks a name of the folder up in the other letter case, where the folder does not
/// list that spelling as well: found means the mount folds case. Nothing when the
/// folder has no name with a letter to try.
std::optional<bool> ProbeFoldsCase(const QByteArray& folder)
{
    const DirectoryStream dir(opendir(folder.constData()));
    if (!dir)
        return std::nullopt;
    QSet<QByteArray> names;
    while (const dirent* entry = readdir(dir.get()))
        names.insert(QByteArray(entry->d_name));
    for (const QByteArray& name : std::as_const(names)) {
        const QByteArray other = OtherCase(name);
        if (other.isEmpty() || names.contains(other))
            continue;
        struct stat info = {};
        return fstatat(dirfd(dir.get()), other.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    }
    return std::nullopt;
}

MountRules FatFamily(bool stableInodes)
{
    return MountRules{.folding = CaseFolding::UpperCase,
                      .stableInodes = stableInodes,
                      .refusesWindowsNames = true,
                      .maxNameBytes = kNameMax};
}

/// What the mount does, from its magic and its line in the mount table; nothing when
/// it can only be learned by looking a name up (the answer then depends on the folder).
std::optional<MountFacts> FactsOfMount(unsigned long magic, const std::optional<MountEntry>& line,
                                       const QByteArray& folder)
{
    const auto has = [&](const char* option) {
        return line && line->options.contains(QLatin1StringView(option));
    };
    switch (magic) {
    case MSDOS_SUPER_MAGIC:
    case kExfatMagic:
        // Inode numbers are made up each time an item is read in.
        return MountFacts{.rules = FatFamily(false)};
    case kNtfs3Magic: {
        MountRules rules;
        if (has("nocase"))
            rules.folding = CaseFolding::UpperCase;
        rules.refusesWindowsNames = has("windows_names");
        return MountFacts{.rules = rules};
    }
    case EXT4_SUPER_MAGIC:
    case kF2fsMagic:
    case TMPFS_MAGIC: return MountFacts{.rules = MountRules{}, .folderAttribute = true};
    case kCifsMagic:
    case kSmb2Magic:
    case SMB_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC: break;
    default: return MountFacts{};
    }
    // The server or the FUSE program decides; the mount table may say which.
    const QString subtype = line ? line->type.mid(line->type.indexOf(u'.') + 1) : QString();
    const bool fuse = magic == FUSE_SUPER_MAGIC;
    const bool stable = fuse ? false : has("serverino");
    if (fuse && subtype == u"exfat"_s)
        return MountFacts{.rules = FatFamily(false)};
    std::optional<bool> folds = has("nocase") ? std::optional(true) : ProbeFoldsCase(folder);
    if (!folds)
        return std::nullopt;
    if (*folds)
        return MountFacts{.rules = FatFamily(stable)};
    return MountFacts{.rules = MountRules{.stableInodes = stable}};
}

QMutex gMountsMutex;
QHash<MountId, MountFacts> gMounts;

/// The nearest folder of path that exists, path itself included.
QByteArray NearestExistingFolder(QByteArray path)
{
    struct stat info = {};
    while (stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        const qsizetype slash = path.lastIndexOf('/');
        if (slash <= 0)
            return "/";
        path.truncate(slash);
    }
    return path;
}

bool HasCasefoldAttribute(const QByteArray& folder)
{
    const UniqueFd fd(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    int flags = 0;
    return fd && ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
}

} // namespace

QString MountRules::NameKey(const QString& name) const
{
    switch (folding) {
    case CaseFolding::None: return name;
    case CaseFolding::UpperCase: return WideUpperCase(name);
    case CaseFolding::UnicodeFold: return name.normalized(QString::NormalizationForm_D).toCaseFolded();
    }
    return name;
}

bool MountRules::Fits(QStringView name) const
{
    // Cheap for the usual short name: no character takes more than three bytes a unit.
    return name.size() * 3 <= maxNameBytes || EncodeFileName(name).size() <= maxNameBytes;
}

bool MountRules::RefusedSomewhere(QStringView name)
{
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return true;
    return std::ranges::any_of(name, [](QChar c) { return c.unicode() < 32; });
}

MountRules MountRulesOf(const QString& folder)
{
    const std::optional<QByteArray> encoded = SystemPath(folder);
    // A folder that cannot be looked at is taken as the local file systems of this
    // system are: names compared exactly, inode numbers kept.
    if (!encoded || !IsAbsolutePath(folder))
        return MountRules{};
    const QByteArray existing = NearestExistingFolder(*encoded);
    struct statx sx = {};
    struct statfs fs = {};
    if (statx(AT_FDCWD, existing.constData(), 0, STATX_MNT_ID, &sx) != 0
        || statfs(existing.constData(), &fs) != 0)
        return MountRules{};
    const MountId id{.device = (quint64(sx.stx_dev_major) << 32) | sx.stx_dev_minor,
                     .mountId = (sx.stx_mask & STATX_MNT_ID) ? sx.stx_mnt_id : 0,
                     .magic = static_cast<unsigned long>(fs.f_type)};
    std::optional<MountFacts> facts;
    {
        const QMutexLocker lock(&gMountsMutex);
        if (const auto known = gMounts.constFind(id); known != gMounts.cend())
            facts = known.value();
    }
    if (!facts) {
        const std::optional<MountEntry> line = id.mountId ? MountLineOf(id.mountId) : std::nullopt;
        facts = FactsOfMount(id.magic, line, existing);
        if (!facts) // nothing to learn from in this folder: fold, and ask again elsewhere
            return FatFamily(false);
        facts->rules.maxNameBytes = qBound(1, int(fs.f_namelen), kNameMax);
        const QMutexLocker lock(&gMountsMutex);
        gMounts.insert(id, *facts);
    }
    MountRules rules = facts->rules;
    if (facts->folderAttribute && HasCasefoldAttribute(existing))
        rules.folding = CaseFolding::UnicodeFold;
    return rules;
}

const PathKeys::Folder& PathKeys::folderOf(const QString& folder)
{
    if (const auto known = m_folders.constFind(folder); known != m_folders.cend())
        return known.value();
    Folder result;
    result.rules = MountRulesOf(folder);
    if (folder == u"/"_s) {
        result.key = folder;
        result.exact = !result.rules.FoldsCase();
    } else {
        const qsizetype slash = folder.lastIndexOf(kPathDelimiter);
        const QString parentFolder = slash == 0 ? u"/"_s : folder.left(slash);
        const Folder& parent = folderOf(parentFolder);
        const bool exactParent = parent.exact;
        result.key = exactParent ? folder
                                 : (slash == 0 ? QString() : parent.key) + kPathDelimiter
                                       + parent.rules.NameKey(folder.sliced(slash + 1));
        result.exact = exactParent && !result.rules.FoldsCase();
    }
    return m_folders.insert(folder, result).value();
}

const PathKeys::Folder& PathKeys::folderPartOf(const QString& path, qsizetype slash)
{
    const QStringView folder = slash == 0 ? QStringView(u"/") : QStringView(path).first(slash);
    if (m_lastFolder.isNull() || folder != m_lastFolder) {
        // A copy: the table's values move when it grows.
        m_last = folderOf(folder.toString());
        m_lastFolder = folder.toString();
    }
    return m_last;
}

QString PathKeys::Key(const QString& path)
{
    if (!IsAbsolutePath(path))
        return path;
    QString normal = NormalizePath(path);
    if (normal.size() > 1 && normal.endsWith(kPathDelimiter))
        normal.chop(1);
    if (normal == u"/"_s)
        return normal;
    const qsizetype slash = normal.lastIndexOf(kPathDelimiter);
    const Folder& parent = folderPartOf(normal, slash);
    if (parent.exact)
        return normal;
    return (slash == 0 ? QString() : parent.key) + kPathDelimiter
           + parent.rules.NameKey(normal.sliced(slash + 1));
}

const MountRules& PathKeys::RulesOfFolder(const QString& folder)
{
    static const MountRules nowhere;
    if (!IsAbsolutePath(folder))
        return nowhere;
    QString normal = NormalizePath(folder);
    if (normal.size() > 1 && normal.endsWith(kPathDelimiter))
        normal.chop(1);
    return folderOf(normal).rules;
}

bool IsSamePlace(const QString& a, const QString& b)
{
    PathKeys keys;
    return keys.Key(a) == keys.Key(b);
}

bool IsSameItemPath(const QString& a, const QString& b)
{
    PathKeys keys;
    if (keys.Key(a) == keys.Key(b))
        return true;
    const std::optional<QByteArray> first = SystemPath(a);
    const std::optional<QByteArray> second = SystemPath(b);
    struct stat x = {};
    struct stat y = {};
    if (!first || !second || lstat(first->constData(), &x) != 0 || lstat(second->constData(), &y) != 0)
        return false;
    return x.st_dev == y.st_dev && x.st_ino == y.st_ino
           && keys.RulesOfFolder(WideExtractFileDir(a)).stableInodes;
}
