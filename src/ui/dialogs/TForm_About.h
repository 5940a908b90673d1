#pragma once

#include <QDialog>

class QTabWidget;

enum class AboutTab { About, Guide, History };

/// The about box: the program's name and logo, the author and the rights notice, a short
/// guide and the version history. Shown beside the main window, not modally.
class TForm_About : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_About(QWidget* mainWindow);

    /// Shows the box on a page; the box keeps its last page otherwise.
    void showOnPage(AboutTab page);
    AboutTab currentPage() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_mainWindow;
    QTabWidget* m_pages;
};
