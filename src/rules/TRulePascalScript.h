#pragma once

#include "rules/TRule.h"

#include <QStringList>

#include <atomic>
#include <functional>

namespace script {
class ScriptCompiler;
class ScriptExecutor;
} // namespace script

/// Renames by a user script: the script sees FileName and FilePath and leaves the new name in
/// FileName. Prepare compiles once per pass; the script's globals live for that pass.
class TRulePascalScript final : public TRule
{
public:
    TRulePascalScript();
    ~TRulePascalScript() override;

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    bool SetConfig(const QString& config) override;
    /// Raises "Pascal Script: ..." with every compiler message when the script does not compile.
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    /// Set from another thread to stop the script that is running.
    std::atomic<bool>& CancelFlag();

    static const QString kDefaultSource;

    QString Source = kDefaultSource; // the script text; Config key "Source"

private:
    std::unique_ptr<script::ScriptCompiler> m_compiler;
    std::unique_ptr<script::ScriptExecutor> m_executor;
    int m_fileNameSlot = -1, m_filePathSlot = -1;
};

/// The scripts kept as "<name>.pas" files. Listing and loading look through every folder in
/// order (the user's own first, then the shipped ones); saving writes into the first.
class ScriptsFolder
{
public:
    enum class SaveResult { Saved, NoName, InvalidName, NotReplaced };

    static const QString kSaveTitle;
    static const QString kSavePrompt;
    static const QString kInvalidNameMessage;
    static const QString kReplaceQuestion;

    explicit ScriptsFolder(QStringList folders);

    /// One name per ".pas" file, in the order the file system lists them.
    QStringList List() const;
    /// The script of a menu caption, its bytes as they are; empty when no such file exists.
    QString Load(const QString& caption);
    /// Writes `text` under the typed name (trimmed, "&" removed); an existing file is replaced
    /// only when `confirmReplace` answers true. Raises when writing fails.
    SaveResult Save(const QString& typedName, const QString& text, const std::function<bool()>& confirmReplace);
    /// The name last loaded or saved: the default for the next save.
    QString LastName() const { return m_lastName; }

private:
    QStringList m_folders;
    QString m_lastName;
};
