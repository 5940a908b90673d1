#include "app/ShellIntegration.h"

#include "app/DesktopFiles.h"
#include "app/Instance.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Processes.h"

#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMenuText = u"Добавить в Morvane"_s;
const QString kPresetType = u"application/x-morvane-preset"_s;
const QString kPresetEntry = u"morvane-preset.desktop"_s;

struct Places
{
    QString data;   // $XDG_DATA_HOME
    QString config; // $XDG_CONFIG_HOME

    QString mimePackages() const { return data + u"/mime/packages/morvane-preset.xml"_s; }
    QString presetEntry() const { return data + u"/applications/"_s + kPresetEntry; }
    QString mimeApps() const { return config + u"/mimeapps.list"_s; }
    QString dolphinMenu(ContextMenuClass kind) const
    {
        return data + u"/kio/servicemenus/morvane-add-"_s + kindName(kind) + u".desktop"_s;
    }
    QString nemoAction(ContextMenuClass kind) const
    {
        return data + u"/nemo/actions/morvane-add-"_s + kindName(kind) + u".nemo_action"_s;
    }
    QString thunarActions() const { return config + u"/Thunar/uca.xml"_s; }
    QStringList scripts() const
    {
        return {data + u"/nautilus/scripts/"_s + kMenuText, config + u"/caja/scripts/"_s + kMenuText};
    }

    static QString kindName(ContextMenuClass kind)
    {
        return kind == ContextMenuClass::Folders ? u"folders"_s : u"files"_s;
    }
};

Places places()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

QString thunarId(ContextMenuClass kind) { return u"morvane-add-"_s + Places::kindName(kind); }

void refreshMimeDatabase(const Places& at)
{
    // Desktops read the compiled database, not the packages; without the tool there is none to refresh.
    RunProgram({"update-mime-database", EncodeFileName(QString(at.data + u"/mime"_s))}, true);
}

QByteArray presetPackage()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\""
           + kPresetType.toUtf8()
           + "\">\n"
             "    <comment>Morvane Preset</comment>\n"
             "    <glob pattern=\"*.mvp\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n";
}

QByteArray presetEntry(const QString& executable)
{
    return "[Desktop Entry]\nType=Application\nName=Morvane\nComment=Загрузить набор правил\n"
           "Exec="
           + DesktopExecQuoted(executable).toUtf8()
           + " --load %f\n"
             "MimeType="
           + kPresetType.toUtf8() + ";\nNoDisplay=true\nTerminal=false\n";
}

QByteArray dolphinMenu(ContextMenuClass kind, const QString& executable)
{
    const QByteArray types = kind == ContextMenuClass::Folders ? "inode/directory;" : "all/allfiles;";
    return "[Desktop Entry]\nType=Service\nX-KDE-ServiceTypes=KonqPopupMenu/Plugin\nMimeType=" + types
           + "\nActions=morvaneAdd;\n\n[Desktop Action morvaneAdd]\nName=" + kMenuText.toUtf8()
           + "\nExec=" + DesktopExecQuoted(executable).toUtf8() + " --enqueue %F\n";
}

QByteArray nemoAction(ContextMenuClass kind, const QString& executable)
{
    const QByteArray extensions = kind == ContextMenuClass::Folders ? "dir;" : "nodirs;";
    return "[Nemo Action]\nActive=true\nName=" + kMenuText.toUtf8() + "\nComment=" + kMenuText.toUtf8()
           + "\nExec=" + KeyFileEscaped(FieldCodesEscaped(ShellQuoted(executable))).toUtf8()
           + " --enqueue %F\nSelection=notnone\nExtensions=" + extensions + '\n';
}

QString thunarAction(ContextMenuClass kind, const QString& executable)
{
    const QString appliesTo =
        kind == ContextMenuClass::Folders
            ? u"<directories/>"_s
            : u"<audio-files/><image-files/><other-files/><text-files/><video-files/>"_s;
    return u"<action>\n\t<icon></icon>\n\t<name>"_s + kMenuText + u"</name>\n\t<unique-id>"_s + thunarId(kind)
           + u"</unique-id>\n\t<command>"_s
           + QString(FieldCodesEscaped(ShellQuoted(executable)) + u" --enqueue %F"_s).toHtmlEscaped()
           + u"</command>\n\t<description>"_s + kMenuText + u"</description>\n\t<patterns>*</patterns>\n\t"_s
           + appliesTo + u"\n</action>\n"_s;
}

QByteArray managerScript(const QString& executable)
{
    // The file manager hands over the selected items as arguments; nothing re-reads them.
    return "#!/bin/sh\nexec " + ShellQuoted(executable).toUtf8() + " --enqueue \"$@\"\n";
}

} // namespace

bool IsPresetAssociationRegistered()
{
    const Places at = places();
    return WideFileExists(at.mimePackages()) && WideFileExists(at.presetEntry());
}

void RegisterPresetAssociation(bool on, const QString& executable)
{
    const Places at = places();
    if (on) {
        WriteOwnFile(at.mimePackages(), presetPackage());
        refreshMimeDatabase(at);
        WriteOwnFile(at.presetEntry(), presetEntry(executable));
        SetDefaultApplication(at.mimeApps(), kPresetType, kPresetEntry);
        return;
    }
    WideDeleteFile(at.mimePackages());
    refreshMimeDatabase(at);
    WideDeleteFile(at.presetEntry());
    try {
        SetDefaultApplication(at.mimeApps(), kPresetType, QString());
    } catch (const MorvaneError&) {
    }
}

bool IsContextMenuRegistered(ContextMenuClass kind)
{
    const Places at = places();
    return WideFileExists(at.dolphinMenu(kind)) && WideFileExists(at.nemoAction(kind))
           && HasThunarAction(at.thunarActions(), thunarId(kind));
}

void RegisterContextMenu(ContextMenuClass kind, bool on, const QString& executable)
{
    const Places at = places();
    if (on) {
        WriteOwnFile(at.dolphinMenu(kind), dolphinMenu(kind, executable), FileMode::Executable);
        WriteOwnFile(at.nemoAction(kind), nemoAction(kind, executable));
        PutThunarAction(at.thunarActions(), thunarId(kind), thunarAction(kind, executable));
        for (const QString& script : at.scripts())
            WriteOwnFile(script, managerScript(executable), FileMode::Executable);
        return;
    }
    WideDeleteFile(at.dolphinMenu(kind));
    WideDeleteFile(at.nemoAction(kind));
    try {
        PutThunarAction(at.thunarActions(), thunarId(kind), QString());
    } catch (const MorvaneError&) {
    }
    const ContextMenuClass other =
        kind == ContextMenuClass::Folders ? ContextMenuClass::AllFiles : ContextMenuClass::Folders;
    if (!IsContextMenuRegistered(other)) {
        for (const QString& script : at.scripts())
            WideDeleteFile(script);
    }
}

void UninstallShellIntegration(bool anotherInstanceRunning,
                               const std::function<void(const QString& text)>& showWarning)
{
    RegisterPresetAssociation(false);
    RegisterContextMenu(ContextMenuClass::Folders, false);
    RegisterContextMenu(ContextMenuClass::AllFiles, false);
    if (anotherInstanceRunning && showWarning)
        showWarning(MorvaneRunningWarning());
}
