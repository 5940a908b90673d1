#pragma once

#include <QStringView>

#include <span>

// What each Config key of a rule type holds, so that settings can be read and
// written as text a person types (the readable form on the command line).

enum class ConfigFieldKind { Text, Integer, Boolean, Enumeration };

/// One value of an enumeration key: its stored number and its name.
struct ConfigEnumName
{
    int value;
    QStringView name;
};

struct ConfigField
{
    QStringView name; // as the key table spells it; the Config key is its upper case
    ConfigFieldKind kind = ConfigFieldKind::Text;
    std::span<const ConfigEnumName> values; // an enumeration's values, in their order
};
