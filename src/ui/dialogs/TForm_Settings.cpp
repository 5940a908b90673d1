#include "ui/dialogs/TForm_Settings.h"

#include "ui/CommandGuard.h"
#include "ui/Icons.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/SettingsPageGeneral.h"
#include "ui/dialogs/SettingsPageMetaTags.h"
#include "ui/dialogs/SettingsPageMisc.h"
#include "ui/dialogs/SettingsPagePreview.h"
#include "ui/dialogs/SettingsPageRename.h"
#include "ui/dialogs/TForm_HelpString.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TForm_Settings::TForm_Settings(TSettings& settings, QWidget* mainWindow, TForm_HelpString* help)
    : QDialog(mainWindow), m_settings(settings), m_mainWindow(mainWindow), m_pages(new QTabWidget(this))
{
    setObjectName(u"Form_Settings"_s);
    setWindowTitle(tr("Настройки"));
    // Modal to the main window only: the help window it opens stays usable beside it.
    setWindowModality(Qt::WindowModal);
    m_pages->setObjectName(u"PageControl"_s);
    // All five tabs stay in sight: the dialog grows to them rather than hiding some.
    m_pages->setUsesScrollButtons(false);
    m_pages->tabBar()->setExpanding(false);

    m_metaTags = new SettingsPageMetaTags;
    m_misc = new SettingsPageMisc;
    m_pageList = {new SettingsPageGeneral, new SettingsPagePreview, new SettingsPageRename, m_metaTags,
                  m_misc};
    const QString titles[] = {tr("Общие"), tr("Предпросмотр"), tr("Переименование"), tr("Мета тэги"),
                              tr("Разное")};
    for (size_t index = 0; index < m_pageList.size(); ++index)
        m_pages->addTab(m_pageList[index], titles[index]);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* saveButton = buttons->addButton(tr("Сохранить"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(u"BitBtn_Save"_s);
    saveButton->setIcon(iconOf(Icon::Save));
    saveButton->setDefault(true);
    QPushButton* cancelButton = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(u"BitBtn_Cancel"_s);
    cancelButton->setIcon(iconOf(Icon::Cancel));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(saveButton, &QPushButton::clicked, this, [this] { runCommand(this, [this] { save(); }); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (help) {
        connect(m_metaTags, &SettingsPageMetaTags::helpRequested, help,
                [help] { help->ShowHelpPage(u"DateTimeFormat.html"_s); });
    }
}

void TForm_Settings::setClock(Clock clock) { m_metaTags->setClock(clock); }

int TForm_Settings::showOnPage(std::optional<SettingsTab> page)
{
    if (page)
        selectPage(*page);
    return exec();
}

void TForm_Settings::selectPage(SettingsTab page) { m_pages->setCurrentIndex(int(page)); }

SettingsTab TForm_Settings::currentPage() const { return SettingsTab(m_pages->currentIndex()); }

void TForm_Settings::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        for (SettingsPage* page : m_pageList)
            page->loadControls(m_settings);
        fitToLargestPage();
        CenterOnMainWindow(*this, m_mainWindow);
    }
    QDialog::showEvent(event);
}

// Each page would size the dialog for itself (wrapped notes trade width for height), and
// the buttons would jump when the tab changes: the dialog keeps the size of the largest.
void TForm_Settings::fitToLargestPage()
{
    const int shown = m_pages->currentIndex();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QSize largest;
    for (int page = 0; page < m_pages->count(); ++page) {
        m_pages->setCurrentIndex(page);
        layout()->invalidate();
        layout()->activate();
        largest = largest.expandedTo(size());
    }
    m_pages->setCurrentIndex(shown);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setFixedSize(largest);
}

void TForm_Settings::save()
{
    // The desktop first: when a file cannot be written, no setting has changed yet.
    m_misc->applyShellIntegration();
    for (const SettingsPage* page : m_pageList)
        page->storeControls(m_settings);
    accept();
    Q_EMIT settingsApplied();
}
