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

/// Sets name to the text worked on and the extension put together. A text that is
/// still the one split off (shared with `split`, as any change would have detached
/// it) leaves the name as it is when the split dropped no folder part.
inline void PutBackRuleNameParts(QString& name, const QString& split, const QString& text, const QString& ext)
{
    if (text.isSharedWith(split) && split.size() + ext.size() == name.size())
        return;
    name = text + ext;
}
