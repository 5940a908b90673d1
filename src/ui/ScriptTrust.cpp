#include "ui/ScriptTrust.h"

#include "ui/Prompts.h"

using namespace Qt::Literals::StringLiterals;

const QString ScriptTrust::kAllowCaption = u"Разрешить"_s;
const QString ScriptTrust::kDisableCaption = u"Отключить скрипты"_s;

namespace {

// A statement is the whole script on one line: the question shows its start.
constexpr qsizetype kShownStatementLength = 160;

QString ShownStatement(const QString& statement)
{
    if (statement.size() <= kShownStatementLength)
        return statement;
    return statement.left(kShownStatementLength) + u'…';
}

QString QuestionText(const TOutsideScripts& outside)
{
    return u"Набор правил открыт не из папки наборов:\r%1\r\r"_s.arg(outside.fileName)
           + u"В нём есть правила-скрипты. Скрипт может переименовывать, изменять и удалять файлы, "
             u"запускать программы и загружать библиотеки. Разрешайте только скрипты, которым доверяете.\r\r"
             u"Разрешить эти скрипты?"_s;
}

QString StatementsText(const TOutsideScripts& outside)
{
    QStringList lines;
    for (const TScriptRuleText& script : outside.scripts)
        lines.append(u"Правило %1: %2"_s.arg(script.row + 1).arg(ShownStatement(script.statement)));
    return lines.join(u'\r');
}

QString ScriptsText(const TOutsideScripts& outside)
{
    QString text;
    for (const TScriptRuleText& script : outside.scripts)
        text += u"// Правило %1\r%2\r\r"_s.arg(script.row + 1).arg(script.source);
    return text.trimmed();
}

} // namespace

TScriptVerdict ScriptTrust::Decide(const TOutsideScripts& outside)
{
    const auto known = m_answers.find(outside.contentHash);
    if (known != m_answers.end())
        return known->second;
    // Nothing runs unless allowed: the safe answer is the default and the escape.
    const int choice = Prompts::Choose(
        m_parent, TMessageKind::Warning, QuestionText(outside), {kAllowCaption, kDisableCaption}, 1, 1,
        {u"Показать скрипты"_s, ScriptsText(outside), u"Скрыть скрипты"_s}, StatementsText(outside));
    const TScriptVerdict verdict = choice == 0 ? TScriptVerdict::Allow : TScriptVerdict::DisableScripts;
    m_answers.emplace(outside.contentHash, verdict);
    return verdict;
}
