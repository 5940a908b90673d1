#pragma once

#include <QRect>
#include <QWidget>

class QAction;
class QToolButton;

/// `ToolBar_Main`: the four steps of the work, "Доб. файлы", "Доб. папки", an arrow,
/// "Предпросмотр", an arrow, "Переименовать". The first three take 17, 18 and 26 hundredths
/// of the width, the last the rest. The arrows are drawn, not widgets: a screen reader has
/// nothing to read there.
class StepsToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit StepsToolBar(QWidget* parent = nullptr);

    /// The steps' buttons show these actions: their pictures, captions and hints.
    void showSteps(QAction& addFiles, QAction& addFolder, QAction& preview, QAction& rename);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_addFiles;
    QToolButton* m_addFolder;
    QToolButton* m_preview;
    QToolButton* m_rename;
    QRect m_arrows[2];

    int arrowWidth() const;
};

/// Rounds half to even, as the widths of the steps are rounded.
int roundHalfToEven(double value);
