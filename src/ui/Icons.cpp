#include "ui/Icons.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

IconSource iconSourceOf(Icon icon)
{
    switch (icon) {
    case Icon::AddFiles: return {"document-new", "add-files.svg"};
    case Icon::AddFolder: return {"folder-new", "add-folder.svg"};
    case Icon::Preview: return {"document-preview", "preview.svg"};
    case Icon::Rename: return {"edit-rename", "rename.svg"};
    case Icon::AddRule: return {"list-add", "rule-add.svg"};
    case Icon::RemoveRule: return {"list-remove", "rule-remove.svg"};
    case Icon::RuleUp: return {"go-up", "rule-up.svg"};
    case Icon::RuleDown: return {"go-down", "rule-down.svg"};
    case Icon::Options: return {"configure", "options.svg"};
    case Icon::Copy: return {"edit-copy", "copy.svg"};
    case Icon::StepArrow: return {"go-next", "step-arrow.svg"};
    case Icon::Save: return {"document-save", "save.svg"};
    case Icon::Cancel: return {"dialog-cancel", "cancel.svg"};
    case Icon::Close: return {"window-close", "close.svg"};
    case Icon::Run: return {"system-run", "run.svg"};
    case Icon::Help: return {"help-contents", "help.svg"};
    case Icon::Open: return {"document-open", "open.svg"};
    case Icon::Edit: return {"document-edit", "edit.svg"};
    case Icon::Delete: return {"edit-delete", "delete.svg"};
    case Icon::Folder: return {"folder", "folder.svg"};
    case Icon::Home: return {"user-home", "home.svg"};
    case Icon::Documents: return {"folder-documents", "documents.svg"};
    case Icon::Drive: return {"drive-harddisk", "drive.svg"};
    case Icon::Removable: return {"drive-removable-media", "removable.svg"};
    case Icon::MessageInformation: return {"dialog-information", "message-information.svg"};
    case Icon::MessageWarning: return {"dialog-warning", "message-warning.svg"};
    case Icon::MessageError: return {"dialog-error", "message-error.svg"};
    case Icon::MessageQuestion: return {"dialog-question", "message-question.svg"};
    }
    return {"", ""};
}

QIcon iconOf(Icon icon)
{
    const IconSource source = iconSourceOf(icon);
    return QIcon::fromTheme(QString::fromLatin1(source.themeName),
                            QIcon(u":/icons/"_s + QString::fromLatin1(source.ownFile)));
}

QIcon stateIcon(int image)
{
    static const QString files[] = {u"state-unknown.svg"_s, u"state-failed.svg"_s, u"state-renamed.svg"_s,
                                    u"state-invalid.svg"_s, u"state-valid.svg"_s,  u"state-file.svg"_s,
                                    u"state-folder.svg"_s};
    const int index = image >= 1 && image <= 6 ? image : 0;
    return QIcon(u":/icons/"_s + files[index]);
}
