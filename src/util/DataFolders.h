#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

enum class DataFolder { Presets, Scripts, Translits, Help };

/// Where the program keeps its settings file and data folders. Portable when a
/// morvane.ini stands beside the executable in a folder this user may write:
/// then everything is beside the executable. Otherwise the XDG locations: the
/// settings in $XDG_CONFIG_HOME/morvane/, the user's presets, scripts and
/// alphabets in $XDG_DATA_HOME/morvane/, and the shipped help pages, alphabets
/// and scripts in share/morvane/ of the installation (beside the executable's
/// prefix, then $XDG_DATA_DIRS).
class DataFolders
{
public:
    /// For the running executable and the process environment.
    static DataFolders forThisProgram();
    static DataFolders resolve(const QString& executablePath, const QProcessEnvironment& environment);

    bool isPortable() const { return m_portable; }
    QString settingsFile() const { return m_settingsFile; }
    /// Where passes keep their journal and history, with a final "/": beside the
    /// executable when portable, otherwise $XDG_STATE_HOME/morvane/.
    QString stateFolder() const { return m_stateFolder; }
    /// The folder of that kind with a final "/": where the user's own items are
    /// kept and new ones saved; for Help, the shipped pages.
    QString folder(DataFolder kind) const;
    /// Folders to list for that kind: folder(kind) first, then the shipped
    /// folders of that kind that exist.
    QStringList searchFolders(DataFolder kind) const;

    QString presetsFolder() const { return folder(DataFolder::Presets); }
    QString scriptsFolder() const { return folder(DataFolder::Scripts); }
    QString translitsFolder() const { return folder(DataFolder::Translits); }
    QString helpFolder() const { return folder(DataFolder::Help); }

private:
    bool m_portable = false;
    QString m_settingsFile;
    QString m_stateFolder;
    QString m_userData;       // holds Presets/, Scripts/, Translits/ (and Help/ when portable)
    QStringList m_sharedData; // installation folders, each holding Help/, Translits/, Scripts/
};

/// The running executable's path, read from /proc through the file-name codec.
QString ExecutablePath();
