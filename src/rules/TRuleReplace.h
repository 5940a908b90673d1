#pragma once

#include "rules/ConfigKeys.h"
#include "rules/TextOccurrences.h"

#include <QStringList>

/// Substitutes the first, the last or all occurrences of one or more texts;
/// the find and replacement items pair up in order.
class TRuleReplace final : public TRuleWithConfigKeys<TRuleReplace>
{
public:
    TRuleReplace();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleReplace>> ConfigKeys(); // in Config order
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    QString TextWhat; // items separated by "*|*"
    QString TextWith; // split only when TextWhat holds the separator
    TOccurrences Which = TOccurrences::All;
    bool SkipExtension = true;
    bool CaseSensitive = false;

private:
    // Built by Prepare; m_withItems is at least as long as m_whatItems.
    QStringList m_whatItems;
    QStringList m_withItems;
};
