#include "ui/StepsToolBar.h"

#include "ui/DesignPixels.h"
#include "ui/ToolButtons.h"

#include <QLabel>
#include <QToolButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QToolButton* StepButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                        TIcon icon)
{
    QToolButton* button = MakeToolButton(parent, name, caption, hint, icon);
    button->setIconSize(QSize(DesignPixels(*button, 20), DesignPixels(*button, 20)));
    return button;
}

} // namespace

int RoundHalfToEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode rounds half to even
}

StepsToolBar::StepsToolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ToolBar_Main"_s);
    m_addFiles = StepButton(this, u"SpeedButton_AddFiles"_s, u"Доб. файлы"_s, u"Добавить файлы (F3)"_s,
                            TIcon::AddFiles);
    m_addFolder = StepButton(this, u"SpeedButton_AddFolder"_s, u"Доб. папки"_s,
                             u"Добавить папки или файлы из папки (F4)"_s, TIcon::AddFolder);
    m_preview = StepButton(this, u"SpeedButton_Preview"_s, u"Предпросмотр"_s,
                           u"Сгенерировать и подтвердить новые имена (F5)"_s, TIcon::Preview);
    m_rename =
        StepButton(this, u"SpeedButton_Rename"_s, u"Переименовать"_s, u"Переименовать (F6)"_s, TIcon::Rename);
    for (QLabel*& arrow : m_arrows) {
        arrow = new QLabel(u"->"_s, this);
        arrow->setAlignment(Qt::AlignCenter);
    }
}

QSize StepsToolBar::sizeHint() const
{
    // Wide enough that each step's caption fits its share of the width.
    const int arrows = 2 * (m_arrows[0]->sizeHint().width() + DesignPixels(*this, 4));
    const auto needs = [](const QWidget* step, double share) {
        return int(std::ceil(step->sizeHint().width() / share));
    };
    const int width = std::max({needs(m_addFiles, 0.17), needs(m_addFolder, 0.18), needs(m_preview, 0.26),
                                needs(m_rename, 0.39)})
                      + arrows;
    const int height =
        std::max({DesignPixels(*this, 29), m_addFiles->sizeHint().height(), m_rename->sizeHint().height()});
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
    const auto place = [&](QWidget* part, int partWidth) {
        part->setGeometry(left, 0, std::max(0, partWidth), height);
        left += partWidth;
    };
    const int arrow = m_arrows[0]->sizeHint().width() + DesignPixels(*this, 4);
    place(m_addFiles, RoundHalfToEven(width * 0.17));
    place(m_addFolder, RoundHalfToEven(width * 0.18));
    place(m_arrows[0], arrow);
    place(m_preview, RoundHalfToEven(width * 0.26));
    place(m_arrows[1], arrow);
    place(m_rename, width - left);
}
