#include "util/DataFolders.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"

#include <climits>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString SubfolderName(DataFolder kind)
{
    switch (kind) {
    case DataFolder::Presets: return u"Presets"_s;
    case DataFolder::Scripts: return u"Scripts"_s;
    case DataFolder::Translits: return u"Translits"_s;
    case DataFolder::Help: break;
    }
    return u"Help"_s;
}

bool IsWritableFolder(const QString& folder)
{
    const std::optional<QByteArray> name = SystemPath(folder);
    return name && faccessat(AT_FDCWD, name->constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

QString HomeFolder(const QProcessEnvironment& environment)
{
    const QString home = environment.value(u"HOME"_s);
    if (IsAbsolutePath(home))
        return home;
    passwd entry = {};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return DecodeFileName(found->pw_dir);
    return u"/"_s;
}

// An XDG variable holding one folder; relative values are invalid and ignored.
QString XdgFolder(const QProcessEnvironment& environment, const QString& name, const QString& fallback)
{
    const QString value = environment.value(name);
    return IsAbsolutePath(value) ? value : fallback;
}

} // namespace

QString ExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
    return n > 0 ? DecodeFileName(QByteArrayView(buffer, n)) : QString();
}

DataFolders DataFolders::forThisProgram()
{
    return resolve(ExecutablePath(), QProcessEnvironment::systemEnvironment());
}

DataFolders DataFolders::resolve(const QString& executablePath, const QProcessEnvironment& environment)
{
    DataFolders folders;
    const QString programFolder = WideExtractFilePath(executablePath);
    const QString besideProgram = programFolder + u"morvane.ini"_s;
    // Root may write /usr/bin, so the file is the sign; writability is only required.
    if (!programFolder.isEmpty() && WideFileExists(besideProgram) && IsWritableFolder(programFolder)) {
        folders.m_portable = true;
        folders.m_settingsFile = besideProgram;
        folders.m_userData = programFolder;
        folders.m_stateFolder = programFolder + u"State/"_s;
        return folders;
    }

    const QString home = WideIncludeTrailingPathDelimiter(HomeFolder(environment));
    const QString config = XdgFolder(environment, u"XDG_CONFIG_HOME"_s, home + u".config"_s);
    const QString data = XdgFolder(environment, u"XDG_DATA_HOME"_s, home + u".local/share"_s);
    folders.m_settingsFile = WideIncludeTrailingPathDelimiter(config) + u"morvane/morvane.ini"_s;
    folders.m_userData = WideIncludeTrailingPathDelimiter(data) + u"morvane/"_s;
    const QString state = XdgFolder(environment, u"XDG_STATE_HOME"_s, home + u".local/state"_s);
    folders.m_stateFolder = WideIncludeTrailingPathDelimiter(state) + u"morvane/"_s;

    QStringList shared;
    if (!programFolder.isEmpty())
        shared.append(ResolvePath(u"../share/morvane/"_s, programFolder));
    QString dataDirs = environment.value(u"XDG_DATA_DIRS"_s);
    if (dataDirs.isEmpty())
        dataDirs = u"/usr/local/share/:/usr/share/"_s;
    const QStringList dirs = dataDirs.split(u':', Qt::SkipEmptyParts);
    for (const QString& dir : dirs) {
        if (IsAbsolutePath(dir))
            shared.append(NormalizePath(WideIncludeTrailingPathDelimiter(dir) + u"morvane/"_s));
    }
    shared.removeDuplicates();
    folders.m_sharedData = shared;
    return folders;
}

QString DataFolders::folder(DataFolder kind) const
{
    const QString name = SubfolderName(kind) + kPathDelimiter;
    if (kind != DataFolder::Help || m_portable)
        return m_userData + name;
    for (const QString& shared : m_sharedData) {
        if (ReachesFolder(shared + name))
            return shared + name;
    }
    return m_sharedData.isEmpty() ? m_userData + name : m_sharedData.first() + name;
}

QStringList DataFolders::searchFolders(DataFolder kind) const
{
    QStringList result{folder(kind)};
    if (m_portable)
        return result;
    const QString name = SubfolderName(kind) + kPathDelimiter;
    for (const QString& shared : m_sharedData) {
        if (ReachesFolder(shared + name) && !result.contains(shared + name))
            result.append(shared + name);
    }
    return result;
}
