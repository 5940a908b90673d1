#pragma once

#include "rules/ConfigStrings.h"
#include "rules/TRule.h"

#include <QString>

#include <span>
#include <type_traits>

// A rule type's Config keys as one table of key and field, in Config order. Both
// GetConfig and SetConfig come from it, so a key cannot be written and never read.
// A field is a text, an integer, a boolean, or an enumeration stored as its number
// (read back through its underlying type, so a byte-sized one keeps the low byte).

template <typename Rule>
struct ConfigKey
{
    QStringView name;
    void (*write)(QString& config, const QString& name, const Rule& rule);
    void (*read)(const QString& config, const QString& name, Rule& rule);
};

namespace config_keys {

template <typename>
struct FieldOf;

template <typename R, typename T>
struct FieldOf<T R::*>
{
    using Rule = R;
    using Type = T;
};

// The names are literals, so they are taken without a copy.
inline QString keyName(QStringView name)
{
    return QString::fromRawData(name.data(), name.size());
}

} // namespace config_keys

/// The table row of one field, for a constexpr table:
/// ConfigKeyOf<&TRuleStrip::CheckDigits>(u"CheckDigits").
template <auto Field>
constexpr auto ConfigKeyOf(QStringView name)
{
    using Rule = typename config_keys::FieldOf<decltype(Field)>::Rule;
    using T = typename config_keys::FieldOf<decltype(Field)>::Type;
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, bool> || std::is_same_v<T, int>
                      || std::is_enum_v<T>,
                  "a Config field is a text, a boolean, an integer or an enumeration");
    const auto write = [](QString& config, const QString& key, const Rule& rule) {
        const T& value = rule.*Field;
        if constexpr (std::is_same_v<T, QString>)
            WriteConfigString(config, key, value);
        else if constexpr (std::is_same_v<T, bool>)
            WriteConfigBool(config, key, value);
        else
            WriteConfigInt(config, key, static_cast<int>(value));
    };
    const auto read = [](const QString& config, const QString& key, Rule& rule) {
        T& value = rule.*Field;
        if constexpr (std::is_same_v<T, QString>)
            value = ReadConfigString(config, key);
        else if constexpr (std::is_same_v<T, bool>)
            value = ReadConfigBool(config, key);
        else if constexpr (std::is_same_v<T, int>)
            value = ReadConfigInt(config, key);
        else
            value = static_cast<T>(static_cast<std::underlying_type_t<T>>(ReadConfigInt(config, key)));
    };
    return ConfigKey<Rule>{name, write, read};
}

template <typename Rule>
QString WriteConfigKeys(std::span<const ConfigKey<std::type_identity_t<Rule>>> keys, const Rule& rule)
{
    QString config;
    for (const ConfigKey<Rule>& key : keys)
        key.write(config, config_keys::keyName(key.name), rule);
    return config;
}

/// Every key is read; a missing one resets its field (empty, 0 or false).
template <typename Rule>
void ReadConfigKeys(std::span<const ConfigKey<std::type_identity_t<Rule>>> keys, const QString& config, Rule& rule)
{
    for (const ConfigKey<Rule>& key : keys)
        key.read(config, config_keys::keyName(key.name), rule);
}

/// A rule type whose Config string is exactly its table: it declares
/// `static std::span<const ConfigKey<Rule>> ConfigKeys();`, and GetConfig and
/// SetConfig (which always succeeds) come from that.
template <typename Rule>
class TRuleWithConfigKeys : public TRuleOf<Rule>
{
public:
    using TRuleOf<Rule>::TRuleOf;

    QString GetConfig() const final
    {
        return WriteConfigKeys(Rule::ConfigKeys(), static_cast<const Rule&>(*this));
    }

    bool SetConfig(const QString& config) final
    {
        ReadConfigKeys(Rule::ConfigKeys(), config, static_cast<Rule&>(*this));
        return true;
    }
};
