#include "ui/HintTexts.h"

#include "app/Settings.h"

#include <QCoreApplication>

namespace {

QString Translated(const QString& text)
{
    return QCoreApplication::translate("HintTexts", text.toUtf8().constData());
}

QString Shown(const QString& stored, const QString& fallback)
{
    return stored == fallback ? Translated(fallback) : stored;
}

QString Stored(const QString& shown, const QString& fallback)
{
    return shown == Translated(fallback) ? fallback : shown;
}

} // namespace

namespace HintTexts {

QString DragFilesShown(const QString& stored) { return Shown(stored, TSettings{}.DragFilesText); }
QString DragFilesStored(const QString& shown) { return Stored(shown, TSettings{}.DragFilesText); }
QString AddRulesShown(const QString& stored) { return Shown(stored, TSettings{}.AddRulesText); }
QString AddRulesStored(const QString& shown) { return Stored(shown, TSettings{}.AddRulesText); }

} // namespace HintTexts
