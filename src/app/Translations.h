#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

/// The languages the program speaks. Its texts are written in Russian; English is a translation.
enum class TLanguage { Russian, English };

/// The language the "InterfaceLanguage" setting names ("ru", "en"); for any other value the
/// desktop's (its languages as QLocale::uiLanguages gives them, first choice first): Russian
/// when its first choice is Russian, English for everything else.
TLanguage ChosenLanguage(const QString& setting, const QStringList& desktopLanguages);

/// Installs the program's texts and Qt's own (file dialogs, standard buttons, the context
/// menus of text fields) in the language, and makes its locale the default one, which the
/// numbers and dates the program shows follow. A translation of Qt's that is not installed
/// leaves Qt's texts in English.
void InstallTranslations(QCoreApplication& application, TLanguage language);

/// InstallTranslations for the language the setting names, or else the desktop's, as the
/// programs start; gives the language chosen.
TLanguage InstallChosenTranslations(QCoreApplication& application, const QString& setting);

/// Installs a catalogue compiled into the program (NAME.qm under :/i18n); none leaves the
/// texts as they are written.
void InstallBuiltInCatalogue(QCoreApplication& application, const QString& name);

/// Loads a catalogue compiled into the program, for texts needed before any application
/// exists; false when there is none.
bool LoadBuiltInCatalogue(QTranslator& translator, const QString& name);

/// The locale of the language's numbers and dates.
QLocale LocaleOf(TLanguage language);

/// The help pages in the language, with a final "/": the Russian ones in the shipped help
/// folder itself, the English ones in its "en" folder.
QString HelpFolderIn(TLanguage language, const QString& helpFolder);

/// The shipped help pages in the language InstallTranslations installed last (Russian, the
/// language the texts are written in, before any).
QString InstalledLanguageHelpFolder();
