#include "core/TRenFile.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MountRules.h"
#include "util/Paths.h"
#include "util/SlotPool.h"

#include <algorithm>
#include <cerrno>

namespace {

// The kernel's limits: a name part of at most NAME_MAX bytes, a whole path shorter
// than PATH_MAX bytes.
constexpr qsizetype kMaxNameBytes = 255;
constexpr qsizetype kMaxPathBytes = 4096;

bool IsPathTooLong(const QString& path)
{
    const QByteArray bytes = EncodeFileName(path);
    if (bytes.size() >= kMaxPathBytes)
        return true;
    qsizetype partStart = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '/')
            continue;
        if (i - partStart > kMaxNameBytes)
            return true;
        partStart = i + 1;
    }
    return false;
}

/// No name on disk holds a NUL: the system calls would cut the path there.
bool HoldsNul(const QString& path) { return path.contains(QChar(u'\0')); }

/// A relative path would name whatever the current folder happens to hold.
bool IsMovable(const QString& path) { return IsAbsolutePath(path) && !HoldsNul(path); }

/// A name that stays exactly as it is moves nothing and succeeds, as rename(2) does,
/// when there is an item to keep it. With made, the missing folders of to are made
/// (and appended there). 0 or the errno of the failure.
int Move(const QString& from, const QString& to, ExistingTarget existing, QStringList* made = nullptr)
{
    if (from == to)
        return ItemExists(from) ? 0 : ENOENT;
    PathKeys keys;
    return made ? MoveIntoFolders(from, to, existing, *made, keys) : MoveItem(from, to, existing, keys);
}

void Tell(int* error, int value)
{
    if (error)
        *error = value;
}

/// Something other than own's own name is at target. A second link to the same file
/// is another name (the move to it fails); the same item under a name that the mount
/// folds to the same key (a case-only change where it folds case) is own's name.
bool OtherNameAt(const QString& own, const QString& target, PathKeys& keys)
{
    return ItemExists(target) && keys.Key(own) != keys.Key(target);
}

bool HoldsLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

/// A name part the mount that is to hold it would keep as written: none of the
/// characters no name may hold, not a mark for a folder ("." and ".."), and nothing
/// this mount refuses or changes.
bool IsAcceptedName(const QString& name, const MountRules& rules)
{
    return IsValidFileName(name) && name != u"." && name != u".." && rules.Accepts(name);
}

// Rules never bring a control character into a name: it breaks lists, terminals and
// the systems the item may travel to. One the name already holds may stay, so that such
// an item can still be renamed (and the character removed).
bool BringsControlCharacter(const QString& name, const QString& newName)
{
    return std::any_of(newName.cbegin(), newName.cend(),
                       [&name](QChar c) { return c.unicode() < u' ' && !name.contains(c); });
}

/// What validation calls an invalid name, for a target the rename can move to: its
/// name part as the mount there would not keep it, or a new name that cannot be
/// written in bytes (a lone surrogate is written as U+FFFD, so two names would be one)
/// or brings a control character into the entry's name.
bool IsRefusedName(const QString& name, const QString& newName, const QString& targetName,
                   const MountRules& rules)
{
    return !IsAcceptedName(targetName, rules) || HoldsLoneSurrogate(newName)
           || BringsControlCharacter(name, newName);
}

/// IsPathTooLong without encoding the path when it is short whatever its characters.
bool IsPathTooLong(const QString& folder, const QString& name)
{
    constexpr qsizetype kMostBytesPerUnit = 3;
    if ((folder.size() + name.size()) * kMostBytesPerUnit <= kMaxNameBytes)
        return false;
    return IsPathTooLong(folder + name);
}

SlotPool& entryPool()
{
    static_assert(alignof(TRenFile) <= alignof(std::max_align_t) && alignof(TRenFile) % alignof(void*) == 0);
    // Never destroyed: entries held by other static objects may be freed after it.
    static SlotPool* const pool = new SlotPool(sizeof(TRenFile), alignof(TRenFile));
    return *pool;
}

} // namespace

void* TRenFile::operator new(size_t) { return entryPool().allocate(); }

void TRenFile::operator delete(void* entry) noexcept { entryPool().free(entry); }

TRenFile::TRenFile(const QString& path, void* node)
    : Node(node), m_folder(WideExtractFilePath(path)), m_name(WideExtractFileName(path))
{
    takeFacts(StatItem(path));
}

TRenFile::TRenFile(const QString& path, const ItemStat& facts, void* node)
    : Node(node), m_folder(WideExtractFilePath(path)), m_name(WideExtractFileName(path))
{
    takeFacts(facts);
}

TRenFile::TRenFile(const QString& folder, QString&& name, const ItemStat& facts, void* node)
    : Node(node), m_folder(folder), m_name(std::move(name))
{
    takeFacts(facts);
}

void TRenFile::ShareFolderWith(const TRenFile& other) { m_folder.shareWith(other.m_folder); }

void TRenFile::takeFacts(const std::optional<ItemStat>& facts)
{
    m_isFolder = facts && facts->kind == ItemKind::Folder;
    m_size = facts ? facts->size : 0;
}

QString TRenFile::GetExtension() const { return WideExtractFileExt(m_name); }

QString TRenFile::MakeAbsolute(const QString& text) const
{
    return IsAbsolutePath(text) ? text : GetFolder() + text;
}

bool TRenFile::movableTo(const QString& target) const
{
    return !m_tagSlashes && IsMovable(GetFullPath()) && IsMovable(target);
}

bool TRenFile::TargetExists(const QString& newName) const
{
    // A path the rename refuses would be looked up as another path (at the NUL, or
    // in the current folder), and no item there is in its way.
    const QString target = MakeAbsolute(newName);
    return movableTo(target) && ItemExists(target) && !IsSameItemPath(GetFullPath(), target);
}

bool TRenFile::CanReplaceAt(const QString& newName) const
{
    const QString target = MakeAbsolute(newName);
    return movableTo(target) && CanReplace(GetFullPath(), target);
}

bool TRenFile::ValidateNewName(const QString& newName, TTargetPlace place)
{
    PathKeys keys;
    return ValidateNewName(newName, place, keys);
}

bool TRenFile::ValidateNewName(const QString& newName, TTargetPlace place, PathKeys& keys)
{
    const QString own = GetFullPath();
    const QString target = MakeAbsolute(newName);
    // What the rename refuses to move (a relative path, a NUL, a tag's "/") is an
    // invalid name: it names no place of its own on disk, so nothing else about it
    // can be checked.
    // A copy: keys learn more below, which moves what they hold.
    const MountRules rules = keys.RulesOfFolder(WideExtractFileDir(target));
    const QString name = WideExtractFileName(target);
    if (!movableTo(target) || IsRefusedName(m_name, newName, name, rules))
        State = rsInvalidName;
    else if (place == TTargetPlace::AsOnDisk && OtherNameAt(own, target, keys))
        State = rsTargetExists;
    else if (IsPathTooLong(target) || !rules.Fits(name))
        State = rsPathTooLong;
    else
        State = rsValid;
    return State == rsValid;
}

bool TRenFile::ValidateInFolder(int folderFd, const MountRules& rules, PathKeys& keys)
{
    // A new name with a folder part names a place elsewhere: that takes whole paths.
    if (folderFd < 0 || IsAbsolutePath(m_newName) || m_newName.contains(kPathDelimiter)
        || !GetFolder().endsWith(kPathDelimiter))
        return ValidateNewName(m_newName, TTargetPlace::AsOnDisk, keys);
    // Own path and target are movable exactly when the folder is absolute and no
    // part holds a NUL; the target's name part is the new name itself.
    if (m_tagSlashes || !IsMovable(GetFolder()) || HoldsNul(m_name) || HoldsNul(m_newName)
        || IsRefusedName(m_name, m_newName, m_newName, rules))
        State = rsInvalidName;
    // A name the mount takes for the entry's own is its own, whatever is there.
    else if (rules.NameKey(m_newName) != rules.NameKey(m_name)
             && StatItemAt(folderFd, EncodeFileName(m_newName).constData()))
        State = rsTargetExists;
    else if (IsPathTooLong(GetFolder(), m_newName) || !rules.Fits(m_newName))
        State = rsPathTooLong;
    else
        State = rsValid;
    return State == rsValid;
}

bool TRenFile::RenameTo(const QString& newName, ExistingTarget existing, int* error)
{
    setUndoPath(QString());
    const QString before = GetFullPath();
    const QString target = MakeAbsolute(newName);
    if (!movableTo(target)) {
        State = rsRenameFailed;
        Tell(error, EINVAL);
        return false;
    }
    // A name the mount would refuse or change is never tried, even where this
    // system would take it: the list is meant to stay portable.
    if (!acceptsName(target)) {
        State = rsInvalidName;
        Tell(error, EINVAL);
        return false;
    }
    // The folders the move makes go again on undo.
    QStringList made;
    if (const int failure = Move(before, target, existing, &made)) {
        State = rsRenameFailed;
        Tell(error, failure);
        return false;
    }
    RecordMove(before, target, std::move(made));
    return true;
}

bool TRenFile::UndoRename(int* error)
{
    if (!HasUndo()) {
        State = rsNone;
        return true;
    }
    const QString before = GetFullPath();
    const QString back = GetUndoPath();
    const int failure = IsMovable(before) ? Move(before, back, ExistingTarget::Keep) : EINVAL;
    if (failure) {
        m_extras->madeFolders.clear();
        State = rsRenameFailed;
        setUndoPath(QString());
        Tell(error, failure);
        return false;
    }
    RemoveMadeFolders();
    RecordMove(before, back);
    return true;
}

void TRenFile::RecordMove(const QString& before, const QString& now, QStringList madeFolders)
{
    moveTo(now);
    setUndoPath(before);
    if (!madeFolders.isEmpty() || m_extras)
        extras().madeFolders = std::move(madeFolders);
}

void TRenFile::RemoveMadeFolders()
{
    if (m_extras)
        RemoveEmptyFolders(std::exchange(m_extras->madeFolders, {}));
}

bool TRenFile::acceptsName(const QString& target) const
{
    // The mount is looked at only for a name that some mount refuses: a pass asks
    // this of every entry.
    const QString name = WideExtractFileName(target);
    const MountRules rules =
        MountRules::RefusedSomewhere(name) ? MountRulesOf(WideExtractFileDir(target)) : MountRules{};
    // The entry's own path counts only for a control character the target holds.
    const bool control =
        std::any_of(target.cbegin(), target.cend(), [](QChar c) { return c.unicode() < u' '; });
    return !IsRefusedName(control ? GetFullPath() : QString(), target, name, rules);
}

void TRenFile::RecordFailure(const QString& path)
{
    setUndoPath(QString());
    if (path != GetFullPath()) {
        m_folder = TFolderText(WideExtractFilePath(path));
        m_name = WideExtractFileName(path);
    }
    State = rsRenameFailed;
}

void TRenFile::moveTo(const QString& path)
{
    State = rsRenamed;
    // Within its folder the entry keeps the folder text it shares.
    if (!InSameFolder(path, GetFolder()))
        m_folder = TFolderText(WideExtractFilePath(path));
    m_name = WideExtractFileName(path);
    SetNewName(QString());
}

const QString& TRenFile::GetUndoPath() const
{
    static const QString none;
    return m_extras ? m_extras->undoPath : none;
}

TRenFile::Extras& TRenFile::extras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void TRenFile::setUndoPath(const QString& path)
{
    if (!path.isEmpty() || m_extras)
        extras().undoPath = path;
}

bool TRenFile::ReadTimes()
{
    std::optional<Times>& times = extras().times;
    if (!times) {
        times = Times{};
        TDateTime accessed = kUnknownTime;
        times->found = GetFileTimes(GetFullPath(), times->created, accessed, times->modified);
    }
    return times->found;
}

TDateTime TRenFile::GetCreated() { return ReadTimes() ? m_extras->times->created : kUnknownTime; }

TDateTime TRenFile::GetModified() { return ReadTimes() ? m_extras->times->modified : kUnknownTime; }
