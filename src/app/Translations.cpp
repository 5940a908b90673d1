#include "app/Translations.h"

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

void InstallTranslations(QCoreApplication& application, TLanguage language)
{
    const auto install = [&application](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&application);
        if (translator->load(name, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    if (language == TLanguage::English)
        install(u"morvane_en"_s, u":/i18n"_s);
    else
        install(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QLocale::setDefault(LocaleOf(language));
}

void InstallChosenTranslations(QCoreApplication& application, const QString& setting)
{
    InstallTranslations(application, ChosenLanguage(setting, QLocale::system().uiLanguages()));
}
