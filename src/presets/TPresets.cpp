#include "presets/TPresets.h"

#include "core/EngineHost.h"
#include "rules/RuleList.h"
#include "rules/RuleListText.h"
#include "util/FileLookups.h"
#include "util/FileMove.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/NamedTextFiles.h"
#include "util/Paths.h"
#include "util/Scanning.h"
#include "util/TemporaryName.h"
#include "util/WriteAll.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPresetExtension = u".mvp"_s;

bool IsDefaultPreset(const QString& name)
{
    return name.compare(kDefaultPresetName, Qt::CaseInsensitive) == 0;
}

/// Publishes content at target without ever replacing what is there.
bool WriteNewFile(const QString& target, const QByteArray& content)
{
    const std::optional<QByteArray> name = SystemPath(target);
    if (!name)
        return false;
    QByteArray encoded;
    UniqueFd fd = CreateHiddenTemporary(*name, 0666, encoded);
    if (!fd)
        return false;
    const bool written = WriteAll(fd.get(), content.constData(), content.size());
    fd.reset();
    const QString temporary = DecodeFileName(encoded);
    if (written && WideRenameFile(temporary, target))
        return true;
    WideDeleteFile(temporary);
    return false;
}

/// The whole of a file; nothing when it is missing, is no file or cannot be read, so that
/// a failed read publishes or loads nothing half-read.
std::optional<QByteArray> WholeFile(const QString& source)
{
    try {
        return FileReadContent(source, ReadFailure::Raise);
    } catch (const MorvaneError&) {
        return std::nullopt;
    }
}

/// A copy of source at target, never replacing what is there; a missing source copies nothing.
bool CopyNewFile(const QString& source, const QString& target)
{
    const std::optional<QByteArray> content = WholeFile(source);
    return content && WriteNewFile(target, *content);
}

} // namespace

TPresets::TPresets(QString presetsFolder) : m_folder(std::move(presetsFolder)) {}

QString TPresets::PresetFileName(const QString& name) const { return m_folder + name + kPresetExtension; }

bool TPresets::SavePreset(const QString& name, RuleList& rules, EngineHost& host)
{
    const bool isDefault = IsDefaultPreset(name);
    if (!isDefault && ItemExists(PresetFileName(name))
        && host.Ask(TMessageKind::Confirmation, NamedTextFiles::ReplaceQuestion(),
                    TQuestionButtons::YesNoCancel)
               != TAnswer::Yes)
        return false;
    if (!isDefault)
        m_currentPresetName = name;
    return writePreset(name, rules);
}

bool TPresets::writePreset(const QString& name, RuleList& rules) const
{
    WideForceDirectories(m_folder);
    return SaveRulesToFile(rules.GetRules(false), PresetFileName(name));
}

bool TPresets::LoadPreset(const QString& nameOrPath, TPresetArgument argument, RuleList& rules)
{
    const bool isPath = argument == TPresetArgument::Path;
    const QString fileName = isPath ? nameOrPath : PresetFileName(nameOrPath);
    // By exact name: "*" and "?" are ordinary characters of a preset's name.
    if (!ReachesRegularFile(fileName))
        return false;
    if (isPath && isOutside(fileName)) {
        // Read once: the rules, the hash and the question all see the same bytes.
        const QByteArray content = WholeFile(fileName).value_or(QByteArray());
        const TRules loaded = LoadRulesFromText(content);
        std::vector<bool> held(loaded.size(), false);
        if (askAboutScripts(fileName, content, loaded) == TScriptVerdict::DisableScripts)
            for (const TScriptRuleText& script : ScriptRulesOf(loaded))
                held[size_t(script.row)] = true;
        rules.SetRules(loaded, held);
    } else {
        rules.SetRules(LoadRulesFromFile(fileName));
    }
    if (!IsDefaultPreset(nameOrPath))
        m_currentPresetName = isPath ? WideExtractBaseName(nameOrPath) : nameOrPath;
    return true;
}

QStringList TPresets::ListPresets() const
{
    TStringsArray files;
    WideScanDir(m_folder, files, false, true, u"*"_s + kPresetExtension);
    QStringList names;
    names.reserve(files.size());
    // The mask ignores case, names here do not: "X.MVP" is no preset file of "X".
    for (const QString& file : files) {
        if (file.endsWith(kPresetExtension))
            names.append(WideExtractBaseName(file));
    }
    return names;
}

bool TPresets::ImportPreset(const QString& fileName)
{
    WideForceDirectories(m_folder);
    const std::optional<QByteArray> content = WholeFile(fileName);
    if (!content)
        return false;
    // Once copied it would be trusted: its scripts are asked about on the way in.
    if (isOutside(fileName)
        && askAboutScripts(fileName, *content, LoadRulesFromText(*content)) == TScriptVerdict::DisableScripts)
        return false;
    return WriteNewFile(m_folder + WideChangeFileExt(WideExtractFileName(fileName), kPresetExtension),
                        *content);
}

bool TPresets::isOutside(const QString& fileName) const
{
    return m_scriptGate && !LiesDirectlyIn(fileName, m_folder);
}

TScriptVerdict TPresets::askAboutScripts(const QString& fileName, const QByteArray& content,
                                         const TRules& rules) const
{
    std::vector<TScriptRuleText> scripts = ScriptRulesOf(rules);
    if (scripts.empty())
        return TScriptVerdict::Allow;
    return m_scriptGate(TOutsideScripts{fileName, PresetContentHash(content), std::move(scripts)});
}

bool TPresets::CopyPreset(const QString& name, const QString& newName) const
{
    return CopyNewFile(PresetFileName(name), PresetFileName(newName));
}

bool TPresets::RenamePreset(const QString& name, const QString& newName) const
{
    return WideRenameFile(PresetFileName(name), PresetFileName(newName));
}

bool TPresets::DeletePreset(const QString& name) const { return ForceDeleteFile(PresetFileName(name)); }

void TPresets::LoadDefaultPreset(bool saveAndLoadDefaultPreset, RuleList& rules)
{
    if (saveAndLoadDefaultPreset && m_currentPresetName.isEmpty())
        LoadPreset(kDefaultPresetName, TPresetArgument::Name, rules);
}

void TPresets::SaveDefaultPreset(bool saveAndLoadDefaultPreset, RuleList& rules) const
{
    if (saveAndLoadDefaultPreset)
        writePreset(kDefaultPresetName, rules);
}
