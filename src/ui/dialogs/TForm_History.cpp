#include "ui/dialogs/TForm_History.h"

#include "core/EngineHost.h"
#include "core/PassHistory.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_History::TForm_History(QString stateFolder, EngineHost& host, QWidget* parent)
    : QDialog(parent), m_stateFolder(std::move(stateFolder)), m_host(host), m_passes(new QTreeWidget(this))
{
    setObjectName(u"TForm_History"_s);
    setWindowTitle(tr("История переименований"));
    m_passes->setObjectName(u"TreeWidget_Passes"_s);
    m_passes->setAccessibleName(tr("Переименования"));
    m_passes->setRootIsDecorated(false);
    m_passes->setHeaderLabels({tr("Когда"), tr("Сколько"), tr("Где")});
    m_passes->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_undo = buttons->addButton(tr("Отменить выбранное и более поздние"), QDialogButtonBox::ActionRole);
    m_undo->setObjectName(u"Button_UndoPasses"_s);
    m_undo->setToolTip(tr("Вернуть прежние имена, начиная с самого нового переименования"));
    // Undoing passes is not the default action: the window offers it, it does not suggest it.
    m_undo->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_undo, &QPushButton::clicked, this, &TForm_History::undoChosen);
    connect(m_passes, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_undo->setEnabled(!m_passes->selectedItems().isEmpty()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_passes);
    layout->addWidget(buttons);
    const int em = fontMetrics().horizontalAdvance(u'M');
    resize(60 * em, 25 * em);
    fill();
}

void TForm_History::fill()
{
    m_passes->clear();
    const QLocale locale;
    for (const THistoryPass& pass : ReadPassHistory(m_stateFolder)) {
        const QStringList folders = pass.Folders();
        auto* item = new QTreeWidgetItem(
            m_passes, {locale.toString(pass.when.toLocalTime(), QLocale::ShortFormat),
                       locale.toString(qlonglong(pass.moves.size())), folders.join(u"; "_s)});
        item->setToolTip(2, folders.join(u'\n'));
    }
    m_passes->resizeColumnToContents(0);
    m_passes->resizeColumnToContents(1);
    m_undo->setEnabled(false);
}

void TForm_History::undoChosen()
{
    const QList<QTreeWidgetItem*> chosen = m_passes->selectedItems();
    if (chosen.isEmpty())
        return;
    const int count = m_passes->indexOfTopLevelItem(chosen.first()) + 1;
    const THistoryUndoOutcome outcome = UndoPassHistory(m_stateFolder, count, m_host);
    const bool clean = outcome.failed == 0 && outcome.changed.isEmpty();
    m_host.Tell(clean ? TMessageKind::Information : TMessageKind::Warning, HistoryUndoText(outcome));
    fill();
}
