#pragma once

#include "rules/ConfigKeys.h"

#include <QStringList>

/// Changes the letter case of the name, forces the spelling of given fragments
/// and can lower-case the extension.
class TRuleCase final : public TRuleWithConfigKeys<TRuleCase>
{
public:
    enum class Style : quint8 {
        None = 0,
        AllLower = 1,
        AllUpper = 2,
        CapitalizeEveryWord = 3,
        InvertCase = 4,
        FirstLetterCapital = 5,
    };

    TRuleCase();

    /// Prepares first, so the tidied fragments become the settings it states.
    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleCase>> ConfigKeys(); // in Config order
    /// Trims FragmentsText and switches ForceCase off when no fragment is left.
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    Style What = Style::CapitalizeEveryWord;
    bool SkipExtension = true;
    bool ExtensionAlwaysLowerCase = false;
    bool ForceCase = false;
    QString FragmentsText; // separated by spaces, each spelled as it must appear

private:
    void changeCase(QString& text) const;

    QStringList m_fragments;      // built by Prepare
    QStringList m_upperFragments; // the same upper-cased, what the search compares
};
