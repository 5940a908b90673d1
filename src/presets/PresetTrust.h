#pragma once

#include "rules/TRule.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// A preset file from outside the presets folder may come from anywhere (a download, a
// mail), and its script rules can do whatever the user can. Before any of them runs, the
// user is asked; the presets folder itself, and explicit commands, are trusted.

/// One script rule of a preset file, as the question shows it.
struct TScriptRuleText
{
    int row = 0; // 0-based position in the file's rule list
    QString statement;
    QString source;
};

/// What an outside preset file holds that would run code.
struct TOutsideScripts
{
    QString fileName;
    QByteArray contentHash; // of the bytes the rules are read from
    std::vector<TScriptRuleText> scripts;
};

enum class TScriptVerdict { Allow, DisableScripts };

/// Decides about the script rules of an outside preset file; nothing of the file has run.
using TScriptGate = std::function<TScriptVerdict(const TOutsideScripts&)>;

/// The script rules among rules, in list order.
std::vector<TScriptRuleText> ScriptRulesOf(const TRules& rules);
QByteArray PresetContentHash(const QByteArray& content);
/// Whether path, with every link and ".." resolved, names a file directly in folder
/// (itself resolved); false when either cannot be resolved.
bool LiesDirectlyIn(const QString& path, const QString& folder);
