#include "util/NamedTextFiles.h"

#include <QCoreApplication>

#include "util/FileLookups.h"
#include "util/FileOperations.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

QString NamedTextFiles::InvalidNameMessage()
{
    return QCoreApplication::translate("NamedTextFiles", "Неверное имя!");
}
QString NamedTextFiles::ReplaceQuestion()
{
    return QCoreApplication::translate("NamedTextFiles",
                                       "Файл с таким именем уже существует!\rЗаменить его?");
}

NamedTextFiles::NamedTextFiles(QStringList folders, Format format)
    : m_folders(std::move(folders)), m_format(std::move(format))
{
}

QString NamedTextFiles::pathOf(const QString& folder, const QString& name) const
{
    return WideIncludeTrailingPathDelimiter(folder) % name % m_format.extension;
}

QStringList NamedTextFiles::list() const
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& folder : m_folders) {
        for (const QString& fileName : FileNamesInFolder(folder)) {
            if (WideExtractFileExt(fileName) != m_format.extension)
                continue;
            const QString name = WideExtractBaseName(fileName);
            if (!seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
    return names;
}

QString NamedTextFiles::load(const QString& caption)
{
    const QString name = RemoveAmpersands(caption);
    m_lastName = name;
    for (const QString& folder : m_folders) {
        const QString path = pathOf(folder, name);
        if (ReachesRegularFile(path))
            return TrimBlanks(m_format.decode(FileReadContent(path)));
    }
    return QString();
}

NamedTextFiles::SaveResult NamedTextFiles::save(const QString& typedName, const QString& text,
                                                const std::function<bool()>& confirmReplace)
{
    const QString name = RemoveAmpersands(typedName);
    if (name.isEmpty())
        return SaveResult::NoName;
    if (!IsValidFileName(name))
        return SaveResult::InvalidName;
    const QString folder = saveFolder();
    WideForceDirectories(folder); // a failure shows as the write error below
    const QString path = pathOf(folder, name);
    if (ItemExists(path) && !confirmReplace())
        return SaveResult::NotReplaced;
    FileWriteContent(path, m_format.encode(text));
    m_lastName = name;
    return SaveResult::Saved;
}
