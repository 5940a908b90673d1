#include "presets/PresetTrust.h"

#include "rules/TRulePascalScript.h"
#include "util/FileNameCodec.h"

#include <QCryptographicHash>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

std::optional<QByteArray> RealPath(const QString& path)
{
    const std::optional<QByteArray> name = SystemPath(path);
    if (path.isEmpty() || !name || name->contains('\0'))
        return std::nullopt;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(name->constData(), nullptr),
                                                               &std::free);
    if (!resolved)
        return std::nullopt;
    return QByteArray(resolved.get());
}

} // namespace

std::vector<TScriptRuleText> ScriptRulesOf(const TRules& rules)
{
    std::vector<TScriptRuleText> scripts;
    for (size_t i = 0; i < rules.size(); ++i)
        if (auto* script = dynamic_cast<TRulePascalScript*>(rules[i].get()))
            scripts.push_back({int(i), script->GetStatement(), script->Source});
    return scripts;
}

QByteArray PresetContentHash(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

bool LiesDirectlyIn(const QString& path, const QString& folder)
{
    const std::optional<QByteArray> file = RealPath(path);
    const std::optional<QByteArray> place = RealPath(folder);
    if (!file || !place)
        return false;
    const qsizetype slash = file->lastIndexOf('/');
    return file->left(qMax<qsizetype>(slash, 1)) == *place;
}
