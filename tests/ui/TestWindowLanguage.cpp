#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "app/Translations.h"
#include "ui/TForm_Main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Set in the child this test starts: it then shows the window as the program starts it
// and prints a few of its captions instead of running the tests.
constexpr char kCaptionsOnly[] = "MORVANE_TEST_PRINT_CAPTIONS";

int PrintCaptions(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TSettings settings;
    InstallChosenTranslations(application, settings.InterfaceLanguage);
    QTemporaryDir presets;
    TForm_Main window(settings, presets.path() + u'/');
    window.show();
    QStringList captions;
    captions << window.findChild<QAbstractButton*>(u"SpeedButton_Preview"_s)->text().remove(u'&');
    captions << window.menuBar()->actions().first()->text().remove(u'&');
    // One of Qt's own texts, which follows the language only through Qt's translation.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    captions << buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&');
    // A size and a date as the status bar and the table show them.
    QTemporaryDir files;
    const QString file = files.filePath(u"Photo.jpg"_s);
    QFile photo(file);
    if (!photo.open(QIODevice::WriteOnly) || !photo.resize(1234567)
        || !photo.setFileTime(QDateTime(QDate(2027, 1, 4), QTime(15, 4, 5), Qt::UTC),
                              QFileDevice::FileModificationTime))
        return 1;
    photo.close();
    window.AddPaths({file});
    captions << window.findChild<QLabel*>(u"StatusBar_Text"_s)->text();
    for (int column : {fcSize, fcModified})
        captions << window.filesModel().index(0, column).data().toString();
    std::fputs(captions.join(u'\n').toUtf8().constData(), stdout);
    return 0;
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWindowSpeaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("captions");
        // Sizes and dates follow the window's language, not the desktop's formats: German
        // would write 1.234.567 and 04.01.27.
        const QStringList english{u"Preview"_s,          u"File"_s,      u"Cancel"_s,
                                  u"1 file (1.18 Mb)"_s, u"1,234,567"_s, u"1/4/27 3:04:05 PM"_s};
        QTest::newRow("Russian") << u"ru_RU.UTF-8"_s << QStringList{u"Предпросмотр"_s,
                                                                    u"Файл"_s,
                                                                    u"Отмена"_s,
                                                                    u"1 файл(а,ов) (1,18 Mb)"_s,
                                                                    u"1\u00A0234\u00A0567"_s,
                                                                    u"04.01.2027 15:04:05"_s};
        QTest::newRow("English") << u"en_US.UTF-8"_s << english;
        QTest::newRow("any other is English") << u"de_DE.UTF-8"_s << english;
    }

    void theWindowSpeaksTheDesktopsLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, captions);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s})
            environment.remove(variable);
        environment.insert(u"LANG"_s, lang);
        environment.insert(u"TZ"_s, u"UTC"_s);
        environment.insert(QString::fromLatin1(kCaptionsOnly), u"1"_s);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(u'\n'), captions);
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(kCaptionsOnly))
        return PrintCaptions(argc, argv);
    QApplication application(argc, argv);
    TestWindowLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestWindowLanguage.moc"
