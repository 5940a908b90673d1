#pragma once

#include "rules/TRule.h"

#include <functional>
#include <vector>

namespace script {
struct CompilerMessage;
class ScriptCompiler;
class ScriptExecutor;
} // namespace script

/// Renames by a user script: the script sees FileName and FilePath and leaves the new name in
/// FileName. Prepare compiles once per pass; the script's globals live for that pass.
class TRulePascalScript final : public TRuleOf<TRulePascalScript>
{
public:
    TRulePascalScript();
    ~TRulePascalScript() override;

    QString GetStatement() override;
    QString GetConfig() const override;
    bool SetConfig(const QString& config) override;
    std::span<const ConfigField> ConfigFields() const override;
    /// Raises "Pascal Script: ..." with every compiler message when the script does not compile.
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;
    bool DependsOnListOrder() const override { return true; }

    /// The messages of the last compile, in order; each names its line and column.
    const std::vector<script::CompilerMessage>& CompilerMessages() const;

    /// Pressed (from any thread), `stop` ends the script.
    void watchStop(const StopToken* stop, std::function<void()> poll = {}) override;

    static const QString kDefaultSource;

    QString Source = kDefaultSource; // the script text; Config key "Source"

private:
    std::unique_ptr<script::ScriptCompiler> m_compiler;
    std::unique_ptr<script::ScriptExecutor> m_executor;
    int m_fileNameSlot = -1, m_filePathSlot = -1;
};
