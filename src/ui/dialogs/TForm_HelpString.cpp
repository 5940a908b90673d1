#include "ui/dialogs/TForm_HelpString.h"

#include "ui/dialogs/DialogPlacement.h"
#include "util/FileLookups.h"
#include "util/Paths.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString TForm_HelpString::missingPageText() { return tr("Страница справки не найдена:"); }

TForm_HelpString::TForm_HelpString(QString helpFolder, QWidget* parent)
    : QDialog(parent), m_helpFolder(WideIncludeTrailingPathDelimiter(helpFolder)),
      m_browser(new QTextBrowser(this))
{
    setObjectName(u"Form_HelpString"_s);
    setWindowTitle(tr("Справка"));
    setModal(false);
    m_browser->setObjectName(u"WebBrowser"_s);
    m_browser->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(designSize(*this, 558, 427));
    CenterOnMainWindow(*this, nullptr);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TForm_HelpString::followLink);
}

void TForm_HelpString::ShowHelpPage(const QString& page)
{
    setWindowTitle(WideExtractFileName(page));
    showFile(m_helpFolder + page, QString());
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}

void TForm_HelpString::showFile(const QString& path, const QString& fragment)
{
    if (!ReachesRegularFile(path)) {
        m_browser->setSource(QUrl());
        m_browser->setHtml(u"<h3>"_s + missingPageText() + u"</h3><p>"_s + path.toHtmlEscaped()
                           + tr("</p><p>Переустановите программу или проверьте папку справки.</p>"));
        return;
    }
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(fragment);
    m_browser->setSource(url, QTextDocument::HtmlResource);
}

void TForm_HelpString::followLink(const QUrl& link)
{
    const QUrl base = m_browser->source().isValid() ? m_browser->source() : QUrl::fromLocalFile(m_helpFolder);
    const QUrl target = base.resolved(link);
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return;
    }
    if (target.adjusted(QUrl::RemoveFragment) == base.adjusted(QUrl::RemoveFragment)
        && !link.fragment().isEmpty()) {
        m_browser->scrollToAnchor(target.fragment());
        return;
    }
    showFile(target.toLocalFile(), target.fragment());
}
