#include "ShotWriter.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

ShotFolder::ShotFolder(const QString& name) : m_dir(QDir::temp().filePath(u"morvane-screenshots/"_s + name))
{
    m_dir.removeRecursively();
    m_dir.mkpath(u"."_s);
}

ShotFolder::~ShotFolder() { m_dir.removeRecursively(); }

ShotWriter::ShotWriter(const QString& folder) : m_folder(folder) { m_folder.mkpath(u"."_s); }

QString ShotWriter::filePath(const QString& name, qreal ratio) const
{
    return m_folder.filePath(u"%1@%2x.png"_s.arg(name).arg(std::lround(ratio)));
}

void ShotWriter::save(QWidget& window, const QString& name)
{
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // The window alone needs no screen grab, whose offsets drift on the scaled offscreen screen.
    window.grab().save(filePath(name, window.devicePixelRatioF()));
}

void ShotWriter::SaveWithOverlay(QWidget& window, QWidget& overlay, const QString& name)
{
    QApplication::processEvents();
    const QPixmap windowPicture = window.grab();
    const QPixmap overlayPicture = overlay.grab();
    // A pop-up may reach past the window (the options menu opens at the button's left edge),
    // so the picture grows to hold both instead of cutting the pop-up off.
    const QPoint offset = overlay.mapToGlobal(QPoint()) - window.mapToGlobal(QPoint());
    const QRect both = window.rect().united(QRect(offset, overlay.size()));
    const qreal ratio = windowPicture.devicePixelRatio();
    QPixmap picture(both.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(-both.topLeft(), windowPicture);
    painter.drawPixmap(offset - both.topLeft(), overlayPicture);
    painter.end();
    picture.save(filePath(name, window.devicePixelRatioF()));
}
