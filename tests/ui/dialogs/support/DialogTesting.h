#pragma once

#include "ui/dialogs/TForm_HelpString.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

/// The child of that name, or the test stops: a renamed widget is a failure of its own.
template <typename Widget>
Widget* Find(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Widget*>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

/// Types text key by key, any script (QTest::keyClicks takes Latin-1 only).
void TypeText(QWidget* widget, const QString& text);

/// Sends a key to the shown window through the window system, where a window that a modal
/// one blocks gets nothing; whether its focus widget received it.
bool TakesKeys(QWidget& window);

/// A shown stand-in for the main window and the help window beside it, made as the
/// program makes it: with no parent, over a pages folder of its own.
struct HelpBesideMainWindow
{
    QWidget mainWindow;
    QTemporaryDir pages;
    TForm_HelpString help{pages.path()};

    HelpBesideMainWindow() { mainWindow.show(); }
};

/// Takes the addresses the desktop would open (QDesktopServices::setUrlHandler).
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};
