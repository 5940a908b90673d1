#include "ShotWriter.h"

#include "app/Settings.h"
#include "app/Translations.h"
#include "core/NamesText.h"
#include "presets/TPresets.h"
#include "rules/RuleList.h"
#include "rules/TRuleInsert.h"
#include "ui/dialogs/TForm_About.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/dialogs/TForm_Browse.h"
#include "ui/dialogs/TForm_EditNames.h"
#include "ui/dialogs/TForm_HelpString.h"
#include "ui/dialogs/TForm_PresetSave.h"
#include "ui/dialogs/TForm_PresetsManager.h"
#include "ui/dialogs/TForm_Settings.h"
#include "util/DateTime.h"
#include "util/FileOperations.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {
void ShootSettings(ShotWriter& shots)
{
    TSettings settings;
    TForm_Settings dialog(settings, nullptr);
    // The date examples show one moment on every run.
    dialog.setClock([] {
        TDateTime moment = 0;
        TryEncodeDateTime({.year = 2026, .month = 7, .day = 14, .hour = 10, .minute = 30}, moment);
        return moment;
    });
    const QString names[] = {u"general"_s, u"preview"_s, u"rename"_s, u"metatags"_s, u"misc"_s};
    for (int page = 0; page < 5; ++page) {
        dialog.selectPage(SettingsTab(page));
        shots.save(dialog, u"settings-"_s + names[page]);
    }
}

void ShootHelp(ShotWriter& shots)
{
    TForm_HelpString help(InstalledLanguageHelpFolder());
    const QString pages[] = {u"RegEx.html"_s, u"PascalScript.html"_s, u"DateTimeFormat.html"_s,
                             u"Missing.html"_s};
    for (const QString& page : pages) {
        help.ShowHelpPage(page);
        shots.save(help, u"help-"_s + page.section(u'.', 0, 0));
    }
}
void ShootBrowse(ShotWriter& shots)
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    dialog.SelectPath(u"/usr/share"_s);
    shots.save(dialog, u"browse"_s);
}
void ShootPresets(ShotWriter& shots)
{
    ShotFolder folder(u"presets"_s);
    for (const QString& name : {u"Фото по дате"_s, u"Музыка"_s, u"[default]"_s})
        FileWriteContent(folder.filePath(name + u".mvp"_s), {});
    TPresets presets(folder.path() + u"/"_s);
    RuleList rules;
    TForm_PresetSave save(presets, rules, nullptr);
    shots.save(save, u"preset-save"_s);
    TForm_PresetsManager manager(presets, rules, nullptr);
    shots.save(manager, u"presets-manager"_s);
}
void ShootAnalyzer(ShotWriter& shots)
{
    RuleList rules;
    TRuleInsert insert;
    insert.Text = u"2026 - "_s;
    rules.AddRuleItem(&insert);
    TForm_Analyze analyzer(rules, nullptr);
    analyzer.show();
    auto* in = analyzer.findChild<QPlainTextEdit*>(u"Memo_TextIn"_s);
    in->setPlainText(u"Отпуск на море.jpg"_s);
    analyzer.applyRules();
    QTextCursor selection = in->textCursor();
    selection.setPosition(2);
    selection.setPosition(5, QTextCursor::KeepAnchor);
    in->setTextCursor(selection);
    shots.save(analyzer, u"analyzer"_s);
}

void ShootEditNames(ShotWriter& shots)
{
    TForm_EditNames editor(nullptr);
    editor.findChild<QPlainTextEdit*>(u"Memo_Names"_s)
        ->setPlainText(
            WriteNamesText({u"2026-07-14 Отпуск на море 001.jpg"_s, u"2026-07-14 Отпуск на море 002.jpg"_s,
                            u"Письмо\tс табуляцией.txt"_s, u"Фото с моря.jpg"_s}));
    shots.save(editor, u"edit-names"_s);
}

void ShootAbout(ShotWriter& shots)
{
    TForm_About about(nullptr);
    const QString names[] = {u"about"_s, u"about-guide"_s, u"about-history"_s};
    for (int page = 0; page < 3; ++page) {
        about.showOnPage(AboutTab(page));
        shots.save(about, names[page]);
    }
}
} // namespace

void ShootDialogs(ShotWriter& shots)
{
    ShootSettings(shots);
    ShootBrowse(shots);
    ShootPresets(shots);
    ShootAnalyzer(shots);
    ShootEditNames(shots);
    ShootAbout(shots);
    ShootHelp(shots);
}
