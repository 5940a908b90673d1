#include "ui/ScriptTrust.h"

#include <QCoreApplication>

#include "ui/Prompts.h"

using namespace Qt::Literals::StringLiterals;

QString ScriptTrust::allowCaption() { return QCoreApplication::translate("ScriptTrust", "Разрешить"); }
QString ScriptTrust::disableCaption()
{
    return QCoreApplication::translate("ScriptTrust", "Отключить скрипты");
}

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
    return QCoreApplication::translate("ScriptTrust", "Набор правил открыт не из папки наборов:\r%1\r\r")
               .arg(outside.fileName)
           + QCoreApplication::translate(
               "ScriptTrust",
               "В нём есть правила-скрипты. Скрипт может переименовывать, изменять и удалять файлы, "
               "запускать программы и загружать библиотеки. Разрешайте только скрипты, которым доверяете.\r\r"
               "Разрешить эти скрипты?");
}

QString StatementsText(const TOutsideScripts& outside)
{
    QStringList lines;
    for (const TScriptRuleText& script : outside.scripts)
        lines.append(QCoreApplication::translate("ScriptTrust", "Правило %1: %2")
                         .arg(script.row + 1)
                         .arg(ShownStatement(script.statement)));
    return lines.join(u'\r');
}

QString ScriptsText(const TOutsideScripts& outside)
{
    QString text;
    for (const TScriptRuleText& script : outside.scripts)
        text += QCoreApplication::translate("ScriptTrust", "// Правило %1\r%2\r\r")
                    .arg(script.row + 1)
                    .arg(script.source);
    return text.trimmed();
}

} // namespace

TScriptVerdict ScriptTrust::decide(const TOutsideScripts& outside)
{
    const auto known = m_answers.find(outside.contentHash);
    if (known != m_answers.end())
        return known->second;
    // Nothing runs unless allowed: the safe answer is the default and the escape.
    const int choice = Prompts::choose(
        m_parent, TMessageKind::Warning, QuestionText(outside), {allowCaption(), disableCaption()}, 1, 1,
        {QCoreApplication::translate("ScriptTrust", "Показать скрипты"), ScriptsText(outside),
         QCoreApplication::translate("ScriptTrust", "Скрыть скрипты")},
        StatementsText(outside));
    const TScriptVerdict verdict = choice == 0 ? TScriptVerdict::Allow : TScriptVerdict::DisableScripts;
    m_answers.emplace(outside.contentHash, verdict);
    return verdict;
}
