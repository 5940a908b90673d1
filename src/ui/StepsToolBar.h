#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

/// `ToolBar_Main`: the four steps of the work, "Доб. файлы", "Доб. папки", "->",
/// "Предпросмотр", "->", "Переименовать". The first three take 17, 18 and 26 hundredths of
/// the width, the last the rest.
class StepsToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit StepsToolBar(QWidget* parent = nullptr);

    QToolButton* AddFiles() const { return m_addFiles; }
    QToolButton* AddFolder() const { return m_addFolder; }
    QToolButton* Preview() const { return m_preview; }
    QToolButton* Rename() const { return m_rename; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_addFiles;
    QToolButton* m_addFolder;
    QToolButton* m_preview;
    QToolButton* m_rename;
    QLabel* m_arrows[2];
};

/// Rounds half to even, as the widths of the steps are rounded.
int RoundHalfToEven(double value);
