#pragma once

#include "util/Paths.h"

/// What a rule works on and what it leaves as it is: with skipExtension the base
/// name (any folder part dropped) and the extension, otherwise the whole name.
inline BaseAndExt RuleNameParts(const QString& name, bool skipExtension)
{
    if (skipExtension)
        return SplitBaseAndExt(name);
    return {name, QString()};
}
