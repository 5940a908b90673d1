#include "rules/TRulePascalScript.h"

#include "rules/ConfigStrings.h"
#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"
#include "script/ScriptExternal.h"
#include "script/ScriptHostApi.h"
#include "util/MorvaneError.h"

using namespace Qt::Literals::StringLiterals;

const QString TRulePascalScript::kDefaultSource = u"begin\r\n  // Введите свой код сюда\r\nend."_s;

TRulePascalScript::TRulePascalScript()
    : TRuleOf(u"PascalScript"_s, u"Use this rule to script a user defined manipulations with filenames."_s),
      m_compiler(std::make_unique<script::ScriptCompiler>()),
      m_executor(std::make_unique<script::ScriptExecutor>())
{
}

TRulePascalScript::~TRulePascalScript() = default;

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

std::span<const ConfigField> TRulePascalScript::ConfigFields() const
{
    static constexpr ConfigField fields[] = {{u"Source", ConfigFieldKind::Text, {}}};
    return fields;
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

const std::vector<script::CompilerMessage>& TRulePascalScript::CompilerMessages() const
{
    return m_compiler->messages();
}

void TRulePascalScript::watchStop(const StopToken* stop, std::function<void()> poll)
{
    m_executor->setStopToken(stop);
    m_executor->setPoll(std::move(poll));
}
