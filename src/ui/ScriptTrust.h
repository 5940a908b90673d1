#pragma once

#include "presets/PresetTrust.h"

#include <QByteArray>

#include <map>

class QWidget;

/// Asks whether the script rules of a preset file from outside the presets folder may
/// run, and keeps each answer for that file content while the program runs.
class ScriptTrust
{
public:
    explicit ScriptTrust(QWidget* parent) : m_parent(parent) {}

    TScriptVerdict decide(const TOutsideScripts& outside);

    static QString allowCaption();
    static QString disableCaption();

private:
    QWidget* m_parent;
    std::map<QByteArray, TScriptVerdict> m_answers; // by content hash
};
