#include "ui/dialogs/TForm_About.h"

#include "ui/DesignPixels.h"
#include "ui/dialogs/AboutTexts.h"
#include "ui/dialogs/DialogPlacement.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The desktop's icon of the program, in its frame.
QLabel* logo(QWidget* parent)
{
    auto* logo = new QLabel(parent);
    logo->setObjectName(u"Image_Logo"_s);
    logo->setAccessibleName(u"Morvane"_s);
    const int side = designPixels(*logo, 105);
    logo->setFixedSize(side, side);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QIcon(u":/icons/morvane.svg"_s).pixmap(designPixels(*logo, 70)));
    return logo;
}

QPlainTextEdit* readOnlyMemo(const QString& name, const QString& caption, const QString& text)
{
    auto* memo = new QPlainTextEdit(text);
    memo->setObjectName(name);
    memo->setAccessibleName(caption);
    memo->setReadOnly(true);
    return memo;
}
} // namespace

TForm_About::TForm_About(QWidget* mainWindow)
    : QDialog(mainWindow), m_mainWindow(mainWindow), m_pages(new QTabWidget(this))
{
    setObjectName(u"Form_About"_s);
    setWindowTitle(tr("О программе"));
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pages->setObjectName(u"PageControl"_s);
    m_pages->setDocumentMode(true);

    auto* about = new QWidget;
    about->setObjectName(u"TabSheet_About"_s);
    auto* name = new QLabel(u"Morvane"_s, about);
    name->setObjectName(u"Label_Name"_s);
    QFont nameFont(u"Times New Roman"_s);
    nameFont.setStyleHint(QFont::Serif);
    nameFont.setPointSizeF(font().pointSizeF() * 3);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    name->setFont(nameFont);
    auto* maker = new QLabel(u"[by Talrik]"_s, about);
    QFont makerFont = maker->font();
    makerFont.setBold(true);
    maker->setFont(makerFont);

    auto* author = new QGroupBox(tr(" Автор : "), about);
    auto* inAuthor = new QVBoxLayout(author);
    inAuthor->addWidget(new QLabel(AboutTexts::author(), author));
    auto* rights = new QLabel(AboutTexts::rights(), author);
    rights->setWordWrap(true);
    inAuthor->addWidget(rights);

    auto* heading = new QVBoxLayout;
    heading->addStretch();
    heading->addWidget(name);
    heading->addWidget(maker);
    heading->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(logo(about));
    top->addLayout(heading, 1);
    auto* inAbout = new QVBoxLayout(about);
    inAbout->addLayout(top);
    // No support addresses yet: the box shows none rather than ones that reach no one.
    inAbout->addWidget(author);
    inAbout->addStretch();

    m_pages->addTab(about, tr("О программе"));
    m_pages->addTab(readOnlyMemo(u"Memo_Description"_s, tr("Описание"), AboutTexts::guide()), tr("Описание"));
    m_pages->addTab(readOnlyMemo(u"Memo_WhatsNew"_s, tr("Что нового?"), AboutTexts::history()),
                    tr("Что нового?"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    resize(designSize(*this, 440, 323).expandedTo(layout->sizeHint()));
}

void TForm_About::showOnPage(AboutTab page)
{
    m_pages->setCurrentIndex(int(page));
    show();
    raise();
    activateWindow();
}

AboutTab TForm_About::currentPage() const { return AboutTab(m_pages->currentIndex()); }

void TForm_About::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        CenterOnMainWindow(*this, m_mainWindow);
    QDialog::showEvent(event);
}
