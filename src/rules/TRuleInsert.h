#pragma once

#include "rules/ConfigKeys.h"

/// Puts a text into the name: in front, at the end, before the extension, at a
/// position, or after or before every occurrence of a text.
class TRuleInsert final : public TRuleWithConfigKeys<TRuleInsert>
{
public:
    enum class Place : quint8 {
        None = 0,
        Prefix = 1,
        SuffixAfterExtension = 2,
        SuffixBeforeExtension = 3,
        AtPosition = 4,
        AfterText = 5,
        BeforeText = 6,
    };

    TRuleInsert();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleInsert>> ConfigKeys(); // in Config order
    bool Prepare() override { return true; }
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys. Meta tags in Text are expanded by
    // the preview pass, not here.
    QString Text;
    Place Where = Place::Prefix;
    int Position = 1; // 1-based
    QString InsertAfterText;
    QString InsertBeforeText;
};
