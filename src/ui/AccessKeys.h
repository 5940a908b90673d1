#pragma once

#include <QSet>
#include <QString>

class QApplication;
class QMenu;
class QMenuBar;
class QWidget;

/// Access keys: every caption of a menu, a menu bar with its window, or a dialog gets one
/// underlined letter that no other caption beside it has. The captions keep their text;
/// only the "&" before the letter is added. A caption that has its letter already keeps it.
namespace AccessKeys {
/// The caption with its access key marked, using no letter of `taken` (upper case), which
/// gains the letter chosen: the first letter of a word where one is free, else any letter
/// or digit. Unchanged when it has a key already or none is free.
QString marked(const QString& caption, QSet<QChar>& taken);
/// The letter the caption marks (upper case), or a null character.
QChar keyOf(const QString& caption);

void giveMenu(QMenu& menu);
/// The window's buttons, labelled fields, tabs and check groups, and the titles of its
/// menu bar; each page of a stack or tab set shares the letters only with what is around it.
void giveWindow(QWidget& window);
/// From now on every menu and window gets its keys as it shows.
void giveEverywhere(QApplication& application);
/// F10 opens the first menu of the bar, as on other desktops.
void openWithF10(QMenuBar& bar);
} // namespace AccessKeys
