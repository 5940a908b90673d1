#pragma once

#include "rules/ConfigStrings.h"
#include "rules/TRule.h"

#include <QString>

#include <span>
#include <type_traits>
#include <vector>

// A rule type's Config keys as one table of key and field, in Config order. Both
// GetConfig and SetConfig come from it, so a key cannot be written and never read,
// and so does the description of each key (ConfigFields).
// A field is a text, an integer, a boolean, or an enumeration stored as its number
// (read back through its underlying type, so a byte-sized one keeps the low byte);
// an enumeration's row names its values.

template <typename Rule>
struct ConfigKey
{
    ConfigField field;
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
inline QString keyName(QStringView name) { return QString::fromRawData(name.data(), name.size()); }

template <auto Field>
constexpr auto ConfigKeyOfAnyKind(QStringView name, std::span<const ConfigEnumName> values)
{
    using Rule = typename FieldOf<decltype(Field)>::Rule;
    using T = typename FieldOf<decltype(Field)>::Type;
    static_assert(
        std::is_same_v<T, QString> || std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_enum_v<T>,
        "a Config field is a text, a boolean, an integer or an enumeration");
    constexpr ConfigFieldKind kind = std::is_same_v<T, QString> ? ConfigFieldKind::Text
                                     : std::is_same_v<T, bool>  ? ConfigFieldKind::Boolean
                                     : std::is_same_v<T, int>   ? ConfigFieldKind::Integer
                                                                : ConfigFieldKind::Enumeration;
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
    return ConfigKey<Rule>{ConfigField{name, kind, values}, write, read};
}

} // namespace config_keys

/// The table row of one text, integer or boolean field, for a constexpr table:
/// ConfigKeyOf<&TRuleStrip::CheckDigits>(u"CheckDigits").
template <auto Field>
constexpr auto ConfigKeyOf(QStringView name)
{
    static_assert(!std::is_enum_v<typename config_keys::FieldOf<decltype(Field)>::Type>,
                  "an enumeration key names its values");
    return config_keys::ConfigKeyOfAnyKind<Field>(name, {});
}

/// The row of an enumeration field with the names of its values:
/// ConfigKeyOf<&TRuleInsert::Where>(u"Where", kPlaceNames).
template <auto Field>
constexpr auto ConfigKeyOf(QStringView name, std::span<const ConfigEnumName> values)
{
    static_assert(std::is_enum_v<typename config_keys::FieldOf<decltype(Field)>::Type>,
                  "only an enumeration key has named values");
    return config_keys::ConfigKeyOfAnyKind<Field>(name, values);
}

template <typename Rule>
QString WriteConfigKeys(std::span<const ConfigKey<std::type_identity_t<Rule>>> keys, const Rule& rule)
{
    QString config;
    for (const ConfigKey<Rule>& key : keys)
        key.write(config, config_keys::keyName(key.field.name), rule);
    return config;
}

/// Every key is read; a missing one resets its field (empty, 0 or false).
template <typename Rule>
void ReadConfigKeys(std::span<const ConfigKey<std::type_identity_t<Rule>>> keys, const QString& config,
                    Rule& rule)
{
    for (const ConfigKey<Rule>& key : keys)
        key.read(config, config_keys::keyName(key.field.name), rule);
}

/// A rule type whose Config string is exactly its table: it declares
/// `static std::span<const ConfigKey<Rule>> ConfigKeys();`, and GetConfig, SetConfig
/// (which always succeeds) and ConfigFields come from that.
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

    std::span<const ConfigField> ConfigFields() const final
    {
        static const std::vector<ConfigField> fields = [] {
            std::vector<ConfigField> list;
            for (const ConfigKey<Rule>& key : Rule::ConfigKeys())
                list.push_back(key.field);
            return list;
        }();
        return fields;
    }
};
