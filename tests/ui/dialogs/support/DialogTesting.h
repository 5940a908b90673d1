#pragma once

#include <QList>
#include <QObject>
#include <QString>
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

/// Takes the addresses the desktop would open (QDesktopServices::setUrlHandler).
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};
