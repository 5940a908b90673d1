#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableView.h"

#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

class TestForm_Main : public QObject
{
    Q_OBJECT

    QTemporaryDir m_presets;

    template <typename Widget> static Widget* find(const QWidget& window, const QString& name)
    {
        auto* found = window.findChild<Widget*>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

private Q_SLOTS:
    void freshStartShowsTheDesignLayout()
    {
        TSettings settings;
        TForm_Main window(settings, m_presets.path() + u'/');
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"Morvane  [by Talrik]"_s);
        for (const QString& name : {u"SpeedButton_AddFiles"_s, u"SpeedButton_AddFolder"_s, u"SpeedButton_Preview"_s,
                                    u"SpeedButton_Rename"_s, u"SpeedButton_AddRule"_s, u"SpeedButton_RemoveRule"_s,
                                    u"SpeedButton_OrderUp"_s, u"SpeedButton_OrderDown"_s, u"SpeedButton_Options"_s})
            QVERIFY2(find<QToolButton>(window, name)->isVisible(), qPrintable(name));
        QCOMPARE(find<QLabel>(window, u"StatusBar_Text"_s)->text(), u"0 файл(а,ов)"_s);
        auto* hint = find<QLabel>(window, u"StaticText_DragFiles"_s);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), settings.DragFilesText);
        const QWidget* area = hint->parentWidget();
        QVERIFY(qAbs(hint->geometry().center().x() - area->width() / 2) <= 1);
        QCOMPARE(FilesTableColumnsText(window.FilesView().ColumnLayout()), u"0|3|4|"_s);
    }
};

QTEST_MAIN(TestForm_Main)
#include "TestForm_Main.moc"
