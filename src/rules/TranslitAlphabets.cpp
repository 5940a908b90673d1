#include "rules/TranslitAlphabets.h"

#include "util/DataFolders.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

const QString TranslitAlphabets::kSaveTitle = u"Сохранить правило транслита"_s;
const QString TranslitAlphabets::kSavePrompt = u"Введите имя правила транслита:"_s;
const QString TranslitAlphabets::kInvalidNameMessage = u"Неверное имя!"_s;
const QString TranslitAlphabets::kReplaceQuestion = u"Файл с таким именем уже существует!\rЗаменить его?"_s;

namespace {

const QString kAlphabetExtension = u".txt"_s;

// The alphabet files of one folder, in directory order; none when it cannot be read.
QStringList alphabetFileNames(const QString& folder)
{
    QStringList names = FileNamesInFolder(folder);
    names.removeIf([](const QString& name) { return WideExtractFileExt(name) != kAlphabetExtension; });
    return names;
}

// A byte-order mark from another editor is dropped: kept, it would become part of
// the first source and that pair would never match.
QString decodeAlphabet(const QByteArray& bytes)
{
    QString text = Utf8ToWideOrEmpty(bytes);
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    return text;
}

QString alphabetPath(const QString& folder, const QString& name)
{
    return WideIncludeTrailingPathDelimiter(folder) % name % kAlphabetExtension;
}

} // namespace

TranslitAlphabets::TranslitAlphabets(QStringList folders) : m_folders(std::move(folders)) {}

TranslitAlphabets TranslitAlphabets::forThisProgram()
{
    return TranslitAlphabets(DataFolders::forThisProgram().searchFolders(DataFolder::Translits));
}

QStringList TranslitAlphabets::list() const
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& folder : m_folders) {
        for (const QString& fileName : alphabetFileNames(folder)) {
            const QString name = ExtractBaseName(fileName);
            if (!seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
    return names;
}

QString TranslitAlphabets::load(const QString& caption)
{
    const QString name = RemoveAmpersands(caption);
    m_lastName = name;
    for (const QString& folder : m_folders) {
        const QString path = alphabetPath(folder, name);
        if (WideFileExists(path))
            return TrimBlanks(WithCrLfLineBreaks(decodeAlphabet(FileReadContent(path))));
    }
    return QString();
}

TranslitAlphabets::SaveResult TranslitAlphabets::save(
    const QString& typedName, const QString& text, const std::function<bool()>& confirmReplace)
{
    const QString name = RemoveAmpersands(typedName);
    if (name.isEmpty())
        return SaveResult::NoName;
    if (!IsValidFileName(name))
        return SaveResult::InvalidName;
    const QString folder = saveFolder();
    WideForceDirectories(folder); // a failure shows as the write error below
    const QString path = alphabetPath(folder, name);
    if (ItemExists(path) && !confirmReplace())
        return SaveResult::NotReplaced;
    FileWriteContent(path, text.toUtf8());
    m_lastName = name;
    return SaveResult::Saved;
}
