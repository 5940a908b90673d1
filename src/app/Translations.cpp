#include "app/Translations.h"

#include "util/DataFolders.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

TLanguage ChosenLanguage(const QString& setting, const QStringList& desktopLanguages)
{
    if (setting == u"ru")
        return TLanguage::Russian;
    if (setting == u"en")
        return TLanguage::English;
    const bool russian =
        !desktopLanguages.isEmpty() && QLocale(desktopLanguages.first()).language() == QLocale::Russian;
    return russian ? TLanguage::Russian : TLanguage::English;
}

QLocale LocaleOf(TLanguage language)
{
    return language == TLanguage::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

namespace {

TLanguage g_installedLanguage = TLanguage::Russian;

const QString kBuiltInCatalogues = u":/i18n"_s;

void InstallTranslator(QCoreApplication& application, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(QCoreApplication& application, TLanguage language)
{
    if (language == TLanguage::English)
        InstallBuiltInCatalogue(application, u"morvane_en"_s);
    else
        InstallTranslator(application, u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QLocale::setDefault(LocaleOf(language));
    g_installedLanguage = language;
}

QString HelpFolderIn(TLanguage language, const QString& helpFolder)
{
    const QString folder = helpFolder.endsWith(u'/') ? helpFolder : helpFolder + u'/';
    return language == TLanguage::Russian ? folder : folder + u"en/"_s;
}

QString InstalledLanguageHelpFolder()
{
    return HelpFolderIn(g_installedLanguage, DataFolders::forThisProgram().helpFolder());
}

TLanguage InstallChosenTranslations(QCoreApplication& application, const QString& setting)
{
    const TLanguage language = ChosenLanguage(setting, QLocale::system().uiLanguages());
    InstallTranslations(application, language);
    return language;
}

void InstallBuiltInCatalogue(QCoreApplication& application, const QString& name)
{
    InstallTranslator(application, name, kBuiltInCatalogues);
}

bool LoadBuiltInCatalogue(QTranslator& translator, const QString& name)
{
    return translator.load(name, kBuiltInCatalogues);
}
