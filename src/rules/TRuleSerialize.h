#pragma once

#include "rules/ConfigKeys.h"

#include <QRandomGenerator>
#include <QSet>

/// Adds a counter or a random number to each name.
class TRuleSerialize final : public TRuleWithConfigKeys<TRuleSerialize>
{
public:
    TRuleSerialize();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleSerialize>> ConfigKeys(); // in Config order
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;
    bool DependsOnListOrder() const override { return true; }
    /// A counter or a random number that may repeat; unique numbers need every number before.
    bool SeeksPlaces() const override { return Type != SerializeType::Random || !Unique; }
    void SeekTo(const TListPlace& place) override { m_place = place; }

    // Stored as bytes: a Config string may hold any value, and other values do nothing.
    enum class SerializeType : quint8 { None = 0, Incremental = 1, Random = 2 };
    enum class SerializeWhere : quint8 {
        Nowhere = 0,
        Prefix = 1,
        Suffix = 2, // after the extension
        SuffixBeforeExtension = 3,
        AtPosition = 4,
    };

    // Settings, named after their Config keys; a new rule holds its frame's defaults.
    SerializeType Type = SerializeType::Incremental;
    SerializeWhere Where = SerializeWhere::Prefix;
    int Position = 1;
    int Index = 1;
    int Step = 1; // may be 0 or negative
    bool ResetIfFolderChanges = false;
    int Length = 1; // digits of a random number
    bool Unique = true;
    bool PadToLength = false;
    int PadToLengthValue = 1;

private:
    QString incrementalText(const QString& path);
    QString randomText();
    QString drawRandomText();
    QString padded(QString text) const;
    void place(QString& name, const QString& text) const;

    // Per pass, reset by Prepare.
    TListPlace m_place; // of the next entry
    QSet<QString> m_usedNumbers;
    bool m_unique = true;
    int m_length = 1;
    int m_padLength = 1;
    QRandomGenerator m_random;
};
