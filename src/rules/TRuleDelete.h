#pragma once

#include "rules/ConfigKeys.h"

/// Deletes one stretch of the name: from a position or a delimiter, for a count,
/// up to a delimiter or to the end, optionally counted from the right.
class TRuleDelete final : public TRuleWithConfigKeys<TRuleDelete>
{
public:
    enum class Start : quint8 { None = 0, Position = 1, Delimiter = 2 };
    enum class End : quint8 { None = 0, Count = 1, TheEnd = 2, Delimiter = 3 };

    TRuleDelete();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleDelete>> ConfigKeys(); // in Config order
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    Start From = Start::Position;
    End Until = End::Count;
    int FromPosition = 1;
    QString FromDelimiter;
    int UntilCount = 1;
    QString UntilDelimiter;
    bool RightToLeft = false; // delimiters are then searched in the reversed name as typed
    bool SkipExtension = true;

private:
    // The delimiters upper-cased once per pass by Prepare: the search ignores case.
    QString m_upperFromDelimiter;
    QString m_upperUntilDelimiter;
};
