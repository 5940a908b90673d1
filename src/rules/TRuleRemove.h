#pragma once

#include "rules/ConfigKeys.h"
#include "rules/TextOccurrences.h"

#include <QStringList>

/// Deletes the first, the last or all occurrences of one or more texts.
class TRuleRemove final : public TRuleWithConfigKeys<TRuleRemove>
{
public:
    TRuleRemove();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleRemove>> ConfigKeys(); // in Config order
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    QString Text; // items separated by "*|*"
    TOccurrences Which = TOccurrences::All;
    bool SkipExtension = true;
    bool CaseSensitive = false;

private:
    QStringList m_items; // built by Prepare
};
