#pragma once

#include "presets/PresetTrust.h"

#include <QString>
#include <QStringList>

class EngineHost;
class RuleList;

enum class TPresetArgument { Name, Path };

/// The presets folder: one ".mvp" file of rule-list text per preset, and the
/// preset "[default]" that carries the rules from one run to the next.
class TPresets
{
public:
    /// The folder with a final "/"; it need not exist.
    explicit TPresets(QString presetsFolder);

    const QString& PresetsFolder() const { return m_folder; }
    /// The preset last loaded or saved by name, "[default]" excepted.
    const QString& CurrentPresetName() const { return m_currentPresetName; }
    QString PresetFileName(const QString& name) const;

    /// Asks before replacing another preset; false when the user declined or the
    /// file could not be written.
    bool SavePreset(const QString& name, RuleList& rules, EngineHost& host);
    /// Asked about the script rules of a preset file from outside the folder before they can
    /// run (a path load, an import); without a gate every file is trusted.
    void SetScriptGate(TScriptGate gate) { m_scriptGate = std::move(gate); }

    /// Replaces the rules by the preset's; a missing file changes nothing (false). An outside
    /// file's script rules come in unchecked when the gate says so.
    bool LoadPreset(const QString& nameOrPath, TPresetArgument argument, RuleList& rules);
    /// The names of the presets in name order of their files.
    QStringList ListPresets() const;
    /// Copies a file into the folder as a preset of the same base name; an existing
    /// preset is never replaced (false), nor is a file whose scripts the gate refused copied.
    bool ImportPreset(const QString& fileName);

    /// Copies a preset under a new name; an existing preset is never replaced (false).
    bool CopyPreset(const QString& name, const QString& newName) const;
    /// Renames a preset's file; false when the new name is taken or the move fails.
    bool RenamePreset(const QString& name, const QString& newName) const;
    bool DeletePreset(const QString& name) const;

    void LoadDefaultPreset(bool saveAndLoadDefaultPreset, RuleList& rules);
    void SaveDefaultPreset(bool saveAndLoadDefaultPreset, RuleList& rules) const;

private:
    bool writePreset(const QString& name, RuleList& rules) const;
    bool isOutside(const QString& fileName) const;
    TScriptVerdict askAboutScripts(const QString& fileName, const QByteArray& content,
                                   const TRules& rules) const;

    QString m_folder;
    QString m_currentPresetName;
    TScriptGate m_scriptGate;
};

inline const QString kDefaultPresetName = QStringLiteral("[default]");
