#pragma once

#include "core/EngineHost.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

/// The dialog of a long pass: what is being done, entries done of total, the current name,
/// the time gone, and "Отмена", which asks to stop the pass.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget* parent = nullptr);

    void showProgress(const TPassProgress& progress, qint64 elapsedMs);

    static QString passTitle(TPassKind pass);

Q_SIGNALS:
    /// "Отмена" was pressed (once: the button is then disabled).
    void stopAsked();

protected:
    void reject() override;

private:
    QLabel* m_pass;
    QProgressBar* m_bar;
    QLabel* m_counts;
    QLabel* m_current;
    QLabel* m_elapsed;
    QPushButton* m_cancel;
};
