#include "rules/TRulePascalScript.h"

#include "rules/ConfigStrings.h"
#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"
#include "script/ScriptExternal.h"
#include "script/ScriptHostApi.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <QSet>

#include <dirent.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

const QString TRulePascalScript::kDefaultSource = u"begin\r\n  // Введите свой код сюда\r\nend."_s;

TRulePascalScript::TRulePascalScript()
    : TRule(u"PascalScript"_s, u"Use this rule to script a user defined manipulations with filenames."_s),
      m_compiler(std::make_unique<script::ScriptCompiler>()),
      m_executor(std::make_unique<script::ScriptExecutor>())
{
}

TRulePascalScript::~TRulePascalScript() = default;

std::unique_ptr<TRule> TRulePascalScript::Create() const
{
    return std::make_unique<TRulePascalScript>();
}

QString TRulePascalScript::GetStatement()
{
    QString statement = Source;
    statement.remove(u'\n');
    statement.replace(u'\r', u' ');
    while (statement.contains(u"  "_s))
        statement.replace(u"  "_s, u" "_s);
    return statement;
}

QString TRulePascalScript::GetConfig() const
{
    QString config;
    WriteConfigString(config, u"Source"_s, Source);
    return config;
}

bool TRulePascalScript::SetConfig(const QString& config)
{
    Source = ReadConfigString(config, u"Source"_s);
    return true;
}

bool TRulePascalScript::Prepare()
{
    m_executor->unload();
    m_compiler->clear();
    m_compiler->setUnitHook([](script::ScriptCompiler& compiler, const QString& unit) {
        return unit == u"SYSTEM"_s && script::declareHostApi(compiler);
    });
    m_compiler->setExternalHook(&script::externalRoutine);
    if (!m_compiler->compile(Source)) {
        const auto& messages = m_compiler->messages();
        if (messages.empty())
            throw MorvaneError(u"Pascal Script: Unknown error while Compiling!"_s);
        QString text = u"Pascal Script:"_s;
        for (const script::CompilerMessage& m : messages)
            text += u' ' + m.oneLine();
        throw MorvaneError(text);
    }
    script::registerHostApi(*m_executor);
    if (!m_executor->load(m_compiler->program()))
        return false;
    m_fileNameSlot = m_executor->slotOf(u"FileName"_s);
    m_filePathSlot = m_executor->slotOf(u"FilePath"_s);
    return true;
}

void TRulePascalScript::Apply(QString& name, const QString& path)
{
    if (!m_executor->isLoaded())
        return;
    m_executor->slot(m_fileNameSlot) = script::Value(name);
    m_executor->slot(m_filePathSlot) = script::Value(path);
    // A run-time error ends this file's run; the name is what the script left so far.
    m_executor->run();
    name = m_executor->slot(m_fileNameSlot).w();
}

std::atomic<bool>& TRulePascalScript::CancelFlag()
{
    return m_executor->cancelFlag();
}

// ---- the scripts folder -------------------------------------------------------------------------

const QString ScriptsFolder::kSaveTitle = u"Сохранить скрипт"_s;
const QString ScriptsFolder::kSavePrompt = u"Введите имя скрипта:"_s;
const QString ScriptsFolder::kInvalidNameMessage = u"Неверное имя!"_s;
const QString ScriptsFolder::kReplaceQuestion = u"Файл с таким именем уже существует!\rЗаменить его?"_s;

namespace {

const QString kScriptExtension = u".pas"_s;

struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};

// Any file of the folder counts, whatever its attributes; folders do not.
bool IsFileEntry(DIR* dir, const dirent* entry)
{
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
        return false;
    struct stat st;
    return fstatat(dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

QStringList ScriptFileNames(const QString& folder)
{
    QStringList names;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(EncodeFileName(folder).constData()));
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir.get())) {
        const QString name = DecodeFileName(entry->d_name);
        if (WideExtractFileExt(name) == kScriptExtension && IsFileEntry(dir.get(), entry))
            names.append(name);
    }
    return names;
}

QString ScriptPath(const QString& folder, const QString& name)
{
    return WideIncludeTrailingPathDelimiter(folder) % name % kScriptExtension;
}

} // namespace

ScriptsFolder::ScriptsFolder(QStringList folders) : m_folders(std::move(folders)) {}

QStringList ScriptsFolder::List() const
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& folder : m_folders) {
        for (const QString& fileName : ScriptFileNames(folder)) {
            const QString name = ExtractBaseName(fileName);
            if (!seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
    return names;
}

QString ScriptsFolder::Load(const QString& caption)
{
    const QString name = RemoveAmpersands(caption);
    m_lastName = name;
    for (const QString& folder : m_folders) {
        const QString path = ScriptPath(folder, name);
        if (WideFileExists(path))
            return AnsiToWide(FileReadContent(path));
    }
    return QString();
}

ScriptsFolder::SaveResult ScriptsFolder::Save(
    const QString& typedName, const QString& text, const std::function<bool()>& confirmReplace)
{
    const QString name = RemoveAmpersands(typedName);
    if (name.isEmpty())
        return SaveResult::NoName;
    if (!IsValidFileName(name))
        return SaveResult::InvalidName;
    const QString folder = m_folders.value(0);
    WideForceDirectories(folder); // a failure shows as the write error below
    const QString path = ScriptPath(folder, name);
    if (ItemExists(path) && !confirmReplace())
        return SaveResult::NotReplaced;
    FileWriteContent(path, WideToAnsi(text));
    m_lastName = name;
    return SaveResult::Saved;
}
