#include "ui/ProgressDialog.h"

#include "core/TRenFile.h"
#include "ui/DesignPixels.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

ProgressDialog::ProgressDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"Dialog_Progress"_s);
    setWindowTitle(u"Morvane"_s);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_pass = new QLabel(this);
    m_pass->setObjectName(u"Label_Pass"_s);
    QFont bold = m_pass->font();
    bold.setBold(true);
    m_pass->setFont(bold);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"ProgressBar_Pass"_s);
    m_bar->setTextVisible(false);
    m_counts = new QLabel(this);
    m_counts->setObjectName(u"Label_Counts"_s);
    m_current = new QLabel(this);
    m_current->setObjectName(u"Label_Current"_s);
    m_current->setTextFormat(Qt::PlainText);
    m_current->setMinimumWidth(designPixels(*this, 360));
    m_current->setMaximumWidth(designPixels(*this, 360));
    m_elapsed = new QLabel(this);
    m_elapsed->setObjectName(u"Label_Elapsed"_s);
    auto* buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(u"Button_Cancel"_s);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProgressDialog::reject);
    layout->addWidget(m_pass);
    layout->addWidget(m_bar);
    layout->addWidget(m_counts);
    layout->addWidget(m_current);
    layout->addWidget(m_elapsed);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString ProgressDialog::passTitle(TPassKind pass)
{
    switch (pass) {
    case TPassKind::Adding: return tr("Добавление файлов...");
    case TPassKind::Preview: return tr("Предпросмотр...");
    case TPassKind::Validation: return tr("Проверка новых имен...");
    case TPassKind::Rename: return tr("Переименование...");
    case TPassKind::Undo: return tr("Отмена переименования...");
    }
    return QString();
}

void ProgressDialog::showProgress(const TPassProgress& progress, qint64 elapsedMs)
{
    m_pass->setText(passTitle(progress.pass));
    if (progress.total < 0) {
        m_bar->setRange(0, 0);
        m_counts->setText(tr("Найдено: %L1").arg(progress.done));
    } else {
        // The bar counts in thousandths so that any count fits its int range.
        m_bar->setRange(0, 1000);
        m_bar->setValue(progress.total > 0 ? int(progress.done * 1000 / progress.total) : 0);
        m_counts->setText(tr("Обработано %L1 из %L2").arg(progress.done).arg(progress.total));
    }
    const QString name = progress.current ? progress.current->GetName() : QString();
    m_current->setText(m_current->fontMetrics().elidedText(name, Qt::ElideMiddle, m_current->maximumWidth()));
    const qint64 seconds = elapsedMs / 1000;
    m_elapsed->setText(tr("Прошло: %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0')));
}

void ProgressDialog::reject()
{
    // The pass stops at its next look; the dialog goes when the pass has ended.
    if (!m_cancel->isEnabled())
        return;
    m_cancel->setEnabled(false);
    m_pass->setText(tr("Остановка..."));
    Q_EMIT stopAsked();
}
