#pragma once

#include "rules/ConfigKeys.h"

/// Removes bracketed passages, turns separators into spaces and tidies spaces.
class TRuleCleanUp final : public TRuleWithConfigKeys<TRuleCleanUp>
{
public:
    TRuleCleanUp();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleCleanUp>> ConfigKeys(); // in Config order
    bool Prepare() override { return true; }
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    bool BracketsRound = false;
    bool BracketsSquare = false;
    bool BracketsCurvy = false;
    bool SpacesDot = false;
    bool SpacesComma = false;
    bool SpacesUnderscore = false;
    bool SpacesPlus = false;
    bool SpacesWeb = false;          // "%20"
    bool SpacesSkipVersions = false; // keep a separator with a digit on both sides
    bool SpacesFix = true;
    bool SkipExtension = true;

private:
    struct Separator
    {
        bool TRuleCleanUp::*option;
        QStringView text;
    };
    // In the order they are replaced and stated.
    static constexpr Separator kSeparators[] = {
        {&TRuleCleanUp::SpacesDot, u"."},        {&TRuleCleanUp::SpacesComma, u","},
        {&TRuleCleanUp::SpacesUnderscore, u"_"}, {&TRuleCleanUp::SpacesPlus, u"+"},
        {&TRuleCleanUp::SpacesWeb, u"%20"},
    };

    void replaceSeparator(QString& text, QStringView separator) const;
};
