#include "ui/HintTexts.h"

#include "app/Settings.h"

#include <QCoreApplication>

namespace {

QString translated(const QString& text)
{
    return QCoreApplication::translate("HintTexts", text.toUtf8().constData());
}

QString shown(const QString& stored, const QString& fallback)
{
    return stored == fallback ? translated(fallback) : stored;
}

QString stored(const QString& shown, const QString& fallback)
{
    return shown == translated(fallback) ? fallback : shown;
}

} // namespace

namespace HintTexts {

QString dragFilesShown(const QString& stored) { return shown(stored, TSettings{}.DragFilesText); }
QString dragFilesStored(const QString& shown) { return stored(shown, TSettings{}.DragFilesText); }
QString addRulesShown(const QString& stored) { return shown(stored, TSettings{}.AddRulesText); }
QString addRulesStored(const QString& shown) { return stored(shown, TSettings{}.AddRulesText); }

} // namespace HintTexts
