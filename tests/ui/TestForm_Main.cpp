#include "ui/TForm_Main.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestForm_Main : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheProgramTitle()
    {
        TForm_Main window;
        window.show();
        QCOMPARE(window.windowTitle(), u"Morvane  [by Talrik]"_s);
    }
};

QTEST_MAIN(TestForm_Main)
#include "TestForm_Main.moc"
