#include "app/Settings.h"
#include "support/EveryDialog.h"
#include "ui/AccessKeys.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "util/FileOperations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

/// The captions a person sees in the window now, with the text each shows.
QStringList ShownCaptions(const QWidget& window)
{
    QStringList captions;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
            captions.append(button->text());
        if (auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            captions.append(label->text());
        if (auto* group = qobject_cast<const QGroupBox*>(widget); group && group->isCheckable())
            captions.append(group->title());
        if (auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                captions.append(tabs->tabText(tab));
        if (auto* bar = qobject_cast<const QMenuBar*>(widget))
            for (const QAction* action : bar->actions())
                captions.append(action->text());
    }
    return captions;
}

QStringList MenuCaptions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible())
            captions.append(action->text().section(u'\t', 0, 0));
    return captions;
}

/// Each caption marks one letter, and no two mark the same; a caption of signs alone ("+",
/// "(...)") has no letter to mark.
void VerifyKeys(const QStringList& captions, const QString& where)
{
    QSet<QChar> keys;
    for (const QString& caption : captions) {
        if (std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        QString marks = caption;
        marks.replace(u"&&"_s, QString());
        QVERIFY2(marks.count(u'&') == 1, qPrintable(where + u": "_s + caption));
        const QChar key = AccessKeys::keyOf(caption);
        QVERIFY2(!keys.contains(key), qPrintable(where + u": "_s + caption + u" repeats "_s + key));
        keys.insert(key);
    }
}

void VerifyWindow(QWidget& window, const QString& where)
{
    window.show();
    QApplication::processEvents();
    VerifyKeys(ShownCaptions(window), where);
}

void VerifyMenus(const QWidget& owner)
{
    for (QMenu* menu : owner.findChildren<QMenu*>()) {
        menu->popup(QPoint(10, 10));
        QApplication::processEvents();
        VerifyKeys(MenuCaptions(*menu), menu->objectName());
        menu->hide();
    }
}

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AccessKeys::giveEverywhere(*qApp); }
    void aCaptionGetsAFreeLetter_data();
    void aCaptionGetsAFreeLetter();
    void everyMenuAndTheWindowHaveOneKeyPerCaption();
    void everyDialogHasOneKeyPerCaption();
    void f10OpensTheFirstMenu();
};

void TestAccessKeys::aCaptionGetsAFreeLetter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("marked");

    QTest::newRow("the first letter where it is free")
        << u"Добавить файлы"_s << QString() << u"&Добавить файлы"_s;
    QTest::newRow("then the start of another word") << u"Добавить файлы"_s << u"Д"_s << u"Добавить &файлы"_s;
    QTest::newRow("then any letter") << u"Добавить файлы"_s << u"ДФ"_s << u"Д&обавить файлы"_s;
    QTest::newRow("letters are taken whatever their case") << u"вниз"_s << u"В"_s << u"в&низ"_s;
    QTest::newRow("a key given already stays") << u"&Сохранить"_s << u"С"_s << u"&Сохранить"_s;
    QTest::newRow("a shown ampersand is no key") << u"A&&B"_s << u"A"_s << u"A&&&B"_s;
    QTest::newRow("nothing free leaves the caption") << u"*"_s << QString() << u"*"_s;
}

void TestAccessKeys::aCaptionGetsAFreeLetter()
{
    QFETCH(QString, caption);
    QFETCH(QString, taken);
    QFETCH(QString, marked);

    QSet<QChar> letters(taken.begin(), taken.end());
    QCOMPARE(AccessKeys::marked(caption, letters), marked);
    QString shown = marked;
    QCOMPARE(shown.remove(u'&'), QString(caption).remove(u'&')); // the text itself is unchanged
}

void TestAccessKeys::everyMenuAndTheWindowHaveOneKeyPerCaption()
{
    QTemporaryDir presets;
    FileWriteContent(presets.filePath(u"Фото.mvp"_s), {});
    TSettings settings;
    TForm_Main window(settings, presets.path() + u'/');
    VerifyWindow(window, u"main window"_s);
    VerifyMenus(window);
    QCOMPARE(window.findChild<QAbstractButton*>(u"SpeedButton_AddFiles"_s)->text().remove(u'&'),
             u"Доб. файлы"_s);
}

void TestAccessKeys::everyDialogHasOneKeyPerCaption()
{
    VisitEveryDialog([](QWidget& dialog, const QString& where) {
        VerifyWindow(dialog, where);
        VerifyMenus(dialog);
    });

    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        VerifyKeys(ShownCaptions(*box), u"choice"_s);
        box->close();
    });
    Prompts::choose(nullptr, TMessageKind::Warning, u"?"_s, {u"Разрешить"_s, u"Отключить скрипты"_s}, 1, 1,
                    {u"Показать скрипты"_s, u"begin end."_s, u"Скрыть скрипты"_s});
}

void TestAccessKeys::f10OpensTheFirstMenu()
{
    QTemporaryDir presets;
    TSettings settings;
    TForm_Main window(settings, presets.path() + u'/');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, [&window] {
        QCOMPARE(QApplication::activePopupWidget(), window.Menu_File());
        window.Menu_File()->close();
    });
    QTest::keyClick(&window, Qt::Key_F10);
    QTRY_VERIFY(!window.Menu_File()->isVisible());
}

QTEST_MAIN(TestAccessKeys)
#include "TestAccessKeys.moc"
