#include "ui/StepsToolBar.h"

#include "ui/DesignPixels.h"
#include "ui/ToolButtons.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

/// A step's slot is wider than its picture and caption: they stand in its middle.
class CentredToolButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        QStyleOptionToolButton panel = option;
        panel.text.clear();
        panel.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, panel);
        const int labelWidth = std::min(width(), sizeHint().width());
        option.rect = QRect((width() - labelWidth) / 2, 0, labelWidth, height());
        painter.drawControl(QStyle::CE_ToolButtonLabel, option);
    }
};

QToolButton* stepButton(QWidget* parent, const QString& name)
{
    auto* button = new CentredToolButton(parent);
    button->setObjectName(name);
    button->setIconSize(QSize(designPixels(*button, 20), designPixels(*button, 20)));
    return button;
}

} // namespace

int roundHalfToEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode rounds half to even
}

StepsToolBar::StepsToolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ToolBar_Main"_s);
    m_addFiles = stepButton(this, u"SpeedButton_AddFiles"_s);
    m_addFolder = stepButton(this, u"SpeedButton_AddFolder"_s);
    m_preview = stepButton(this, u"SpeedButton_Preview"_s);
    m_rename = stepButton(this, u"SpeedButton_Rename"_s);
}

void StepsToolBar::showSteps(QAction& addFiles, QAction& addFolder, QAction& preview, QAction& rename)
{
    const std::pair<QToolButton*, QAction*> steps[] = {
        {m_addFiles, &addFiles}, {m_addFolder, &addFolder}, {m_preview, &preview}, {m_rename, &rename}};
    for (const auto& [button, action] : steps)
        showToolAction(*button, *action);
    updateGeometry();
}

int StepsToolBar::arrowWidth() const { return designPixels(*this, 20); }

QSize StepsToolBar::sizeHint() const
{
    // Wide enough that each step's caption fits its share of the width.
    const int arrows = 2 * arrowWidth();
    const auto needs = [](const QWidget* step, double share) {
        return int(std::ceil(step->sizeHint().width() / share));
    };
    const int width = std::max({needs(m_addFiles, 0.17), needs(m_addFolder, 0.18), needs(m_preview, 0.26),
                                needs(m_rename, 0.39)})
                      + arrows;
    const int height =
        std::max({designPixels(*this, 29), m_addFiles->sizeHint().height(), m_rename->sizeHint().height()});
    return {width, height};
}

QSize StepsToolBar::minimumSizeHint() const { return {0, sizeHint().height()}; }

void StepsToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each part follows the one before it; the arrows keep their own width.
    const int width = this->width();
    const int height = this->height();
    int left = 0;
    const auto slot = [&](int slotWidth) {
        const QRect taken(left, 0, std::max(0, slotWidth), height);
        left += slotWidth;
        return taken;
    };
    const int arrow = arrowWidth();
    m_addFiles->setGeometry(slot(roundHalfToEven(width * 0.17)));
    m_addFolder->setGeometry(slot(roundHalfToEven(width * 0.18)));
    m_arrows[0] = slot(arrow);
    m_preview->setGeometry(slot(roundHalfToEven(width * 0.26)));
    m_arrows[1] = slot(arrow);
    m_rename->setGeometry(slot(width - left));
}

void StepsToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QIcon arrow = iconOf(Icon::StepArrow);
    const int side = designPixels(*this, 16);
    for (const QRect& slot : m_arrows) {
        const QRect square(QPoint(), QSize(side, side));
        arrow.paint(&painter, square.translated(slot.center() - square.center()), Qt::AlignCenter,
                    isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
}
