#include "ui/DesignPixels.h"

#include <QFontMetrics>
#include <QWidget>

#include <cmath>

int DesignPixels(const QWidget& widget, int designPixels)
{
    return int(std::lround(designPixels * widget.fontMetrics().height() / 13.0));
}
