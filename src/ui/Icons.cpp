#include "ui/Icons.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

TIconSource IconSourceOf(TIcon icon)
{
    switch (icon) {
    case TIcon::AddFiles: return {"document-new", "add-files.svg"};
    case TIcon::AddFolder: return {"folder-new", "add-folder.svg"};
    case TIcon::Preview: return {"document-preview", "preview.svg"};
    case TIcon::Rename: return {"edit-rename", "rename.svg"};
    case TIcon::AddRule: return {"list-add", "rule-add.svg"};
    case TIcon::RemoveRule: return {"list-remove", "rule-remove.svg"};
    case TIcon::RuleUp: return {"go-up", "rule-up.svg"};
    case TIcon::RuleDown: return {"go-down", "rule-down.svg"};
    case TIcon::Options: return {"configure", "options.svg"};
    case TIcon::Copy: return {"edit-copy", "copy.svg"};
    case TIcon::StepArrow: return {"go-next", "step-arrow.svg"};
    case TIcon::Save: return {"document-save", "save.svg"};
    case TIcon::Cancel: return {"dialog-cancel", "cancel.svg"};
    case TIcon::Close: return {"window-close", "close.svg"};
    case TIcon::Run: return {"system-run", "run.svg"};
    case TIcon::Help: return {"help-contents", "help.svg"};
    case TIcon::Open: return {"document-open", "open.svg"};
    case TIcon::Edit: return {"document-edit", "edit.svg"};
    case TIcon::Delete: return {"edit-delete", "delete.svg"};
    case TIcon::Folder: return {"folder", "folder.svg"};
    case TIcon::Home: return {"user-home", "home.svg"};
    case TIcon::Documents: return {"folder-documents", "documents.svg"};
    case TIcon::Drive: return {"drive-harddisk", "drive.svg"};
    case TIcon::Removable: return {"drive-removable-media", "removable.svg"};
    case TIcon::MessageInformation: return {"dialog-information", "message-information.svg"};
    case TIcon::MessageWarning: return {"dialog-warning", "message-warning.svg"};
    case TIcon::MessageError: return {"dialog-error", "message-error.svg"};
    case TIcon::MessageQuestion: return {"dialog-question", "message-question.svg"};
    }
    return {"", ""};
}

QIcon IconOf(TIcon icon)
{
    const TIconSource source = IconSourceOf(icon);
    return QIcon::fromTheme(QString::fromLatin1(source.themeName),
                            QIcon(u":/icons/"_s + QString::fromLatin1(source.ownFile)));
}

QIcon StateIcon(int image)
{
    static const QString files[] = {u"state-unknown.svg"_s, u"state-failed.svg"_s, u"state-renamed.svg"_s,
                                    u"state-invalid.svg"_s, u"state-valid.svg"_s,  u"state-file.svg"_s,
                                    u"state-folder.svg"_s};
    const int index = image >= 1 && image <= 6 ? image : 0;
    return QIcon(u":/icons/"_s + files[index]);
}
