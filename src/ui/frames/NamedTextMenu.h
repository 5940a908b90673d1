#pragma once

#include "util/NamedTextFiles.h"

#include <QObject>
#include <QString>

class QMenu;
class QPlainTextEdit;
class QPoint;

/// The menu of texts saved from a memo (the alphabets, the scripts): one item per saved
/// text, which loads it into the memo, then the folder, then saving the memo under a name.
class NamedTextMenu : public QObject
{
    Q_OBJECT

public:
    struct Captions
    {
        QString chooseItem; // opens the folder
        QString saveItem;
        QString saveTitle;
        QString savePrompt;
    };

    /// `menuName` is the menu's component name.
    NamedTextMenu(NamedTextFiles files, Captions captions, QPlainTextEdit& memo, const QString& menuName);

    /// Rebuilds the menu from the folders and shows it at `at` (global coordinates).
    void popup(const QPoint& at);
    /// Asks for a name and saves the memo's text under it.
    void save();

private:
    void rebuild();
    void load(const QString& caption);

    NamedTextFiles m_files;
    Captions m_captions;
    QPlainTextEdit& m_memo;
    QMenu* m_menu;
};
