#pragma once

#include "rules/ConfigKeys.h"

#include <QHash>
#include <QStringList>

/// Replaces letters of one alphabet by those of another, following a list of pairs.
class TRuleTranslit final : public TRuleWithConfigKeys<TRuleTranslit>
{
public:
    TRuleTranslit();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleTranslit>> ConfigKeys(); // in Config order
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    // Stored as a byte: a Config string may hold any value, and other values do nothing.
    enum class TranslitDirection : quint8 { Forward = 1, Backward = 2 };

    // Settings, named after their Config keys; a new rule holds its frame's defaults.
    QString Alphabet; // one "source=target" pair a line, lines ending in CR LF
    TranslitDirection Direction = TranslitDirection::Forward;
    bool SkipExtension = true;

private:
    /// The first pair whose source equals the start of `window` ignoring case; -1 for none.
    qsizetype firstMatchingPair(QStringView window);

    // The pairs in line order for the present direction, made by Prepare.
    QStringList m_sources;
    QStringList m_targets;
    qsizetype m_usablePairs = 0; // pairs before the first empty source
    qsizetype m_longestSource = 0;
    QHash<std::pair<quint64, int>, qsizetype> m_matchCache; // window -> firstMatchingPair, for this pass
};
