#include "ui/frames/HelpButton.h"

#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

#include <QCoreApplication>
#include <QToolButton>

using namespace Qt::StringLiterals;

QWidget* helpButton(TFrame_Rule& frame, const QString& page)
{
    auto* button = named<QToolButton>(u"SpeedButton_Help"_s);
    button->setText(QCoreApplication::translate("HelpButton", "Справка"));
    QObject::connect(button, &QToolButton::clicked, &frame,
                     [&frame, page] { Q_EMIT frame.helpRequested(page); });
    return button;
}
