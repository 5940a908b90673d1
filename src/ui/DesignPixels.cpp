#include "ui/DesignPixels.h"

#include <QFontMetrics>
#include <QWidget>

#include <cmath>

int designPixels(const QWidget& widget, int pixels)
{
    return int(std::lround(pixels * widget.fontMetrics().height() / 13.0));
}
