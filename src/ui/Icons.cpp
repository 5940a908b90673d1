#include "ui/Icons.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace {

QIcon Themed(const QString& themeName, const QString& ownFile)
{
    return QIcon::fromTheme(themeName, QIcon(u":/icons/"_s + ownFile));
}

} // namespace

QIcon IconOf(TIcon icon)
{
    switch (icon) {
    case TIcon::AddFiles: return Themed(u"document-new"_s, u"add-files.svg"_s);
    case TIcon::AddFolder: return Themed(u"folder-new"_s, u"add-folder.svg"_s);
    case TIcon::Preview: return Themed(u"document-preview"_s, u"preview.svg"_s);
    case TIcon::Rename: return Themed(u"edit-rename"_s, u"rename.svg"_s);
    case TIcon::AddRule: return Themed(u"list-add"_s, u"rule-add.svg"_s);
    case TIcon::RemoveRule: return Themed(u"list-remove"_s, u"rule-remove.svg"_s);
    case TIcon::RuleUp: return Themed(u"go-up"_s, u"rule-up.svg"_s);
    case TIcon::RuleDown: return Themed(u"go-down"_s, u"rule-down.svg"_s);
    case TIcon::Options: return Themed(u"configure"_s, u"options.svg"_s);
    case TIcon::Copy: return Themed(u"edit-copy"_s, u"copy.svg"_s);
    case TIcon::StepArrow: return Themed(u"go-next"_s, u"step-arrow.svg"_s);
    }
    return {};
}

QIcon StateIcon(int image)
{
    static const QString files[] = {u"state-unknown.svg"_s, u"state-failed.svg"_s, u"state-renamed.svg"_s,
                                    u"state-invalid.svg"_s, u"state-valid.svg"_s,  u"state-file.svg"_s,
                                    u"state-folder.svg"_s};
    const int index = image >= 1 && image <= 6 ? image : 0;
    return QIcon(u":/icons/"_s + files[index]);
}
