#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QTextBrowser;

/// The help window: one of the program's own HTML pages. Links between our pages and to
/// places in them are followed here; any other link opens in the desktop's browser.
class TForm_HelpString : public QDialog
{
    Q_OBJECT

public:
    /// `helpFolder`: the folder of the shipped pages, with or without a final "/".
    explicit TForm_HelpString(QString helpFolder, QWidget* parent = nullptr);

    /// Shows the page (a file name in the help folder) without waiting for the window to
    /// close; a page that is missing shows a message that says so and where it was sought.
    void ShowHelpPage(const QString& page);

    static QString missingPageText();

private:
    void showFile(const QString& path, const QString& fragment);
    void followLink(const QUrl& link);

    QString m_helpFolder;
    QTextBrowser* m_browser;
};
