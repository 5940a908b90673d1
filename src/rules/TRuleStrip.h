#pragma once

#include "rules/ConfigKeys.h"

#include <QHash>

/// Deletes every character of the chosen sets from the name.
class TRuleStrip final : public TRuleWithConfigKeys<TRuleStrip>
{
public:
    // The fixed sets; they are not part of the Config string.
    static constexpr QStringView DigitsSet = u"1234567890";
    static constexpr QStringView SymbolsSet = u"!?@#$%^&~`_+-=.,";
    static constexpr QStringView BracketsSet = u"(){}[]";

    TRuleStrip();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleStrip>> ConfigKeys(); // in Config order
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    bool CheckDigits = false;
    bool CheckSymbols = false;
    bool CheckBrackets = false;
    bool CheckUserDefined = false;
    QString TextUserDefined;
    bool SkipExtension = true;

private:
    bool isStripped(QChar c);

    QString m_stripSet;               // built by Prepare
    QHash<char16_t, bool> m_verdicts; // per pass: whether a code unit is in the set
};
