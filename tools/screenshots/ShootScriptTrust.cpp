#include "ShotWriter.h"

#include "ui/ScriptTrust.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

void ShootScriptTrust(ShotWriter& shots)
{
    TOutsideScripts outside;
    outside.fileName = u"/home/user/Загрузки/Фото по дате.mvp"_s;
    outside.contentHash = "shot";
    outside.scripts = {{1, u"begin FileName := WideUpperCase(FileName); end."_s,
                        u"begin\r\n  FileName := WideUpperCase(FileName);\r\nend."_s},
                       {3,
                        u"var I: Integer; begin I := I + 1; ExecuteProgram('sh -c \"rm -rf ~/old\"', True); "
                        u"FileName := IntToStr(I) + '-' + FileName; end."_s,
                        u"var\r\n  I: Integer;\r\nbegin\r\n  I := I + 1;\r\n  ExecuteProgram('sh -c \"rm -rf "
                        u"~/old\"', True);\r\n"
                        u"  FileName := IntToStr(I) + '-' + FileName;\r\nend."_s}};
    QTimer::singleShot(0, [&shots] {
        QWidget* box = QApplication::activeModalWidget();
        shots.save(*box, u"script-trust"_s);
        if (auto* details = box->findChild<QPushButton*>(u"Button_Details"_s))
            details->click();
        shots.save(*box, u"script-trust-details"_s);
        box->close();
    });
    ScriptTrust(nullptr).decide(outside);
}
