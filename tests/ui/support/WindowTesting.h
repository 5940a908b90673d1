#pragma once

#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "core/TRenFile.h"
#include "rules/TRulePascalScript.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableView.h"

#include <QAction>
#include <QFile>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

/// The real main window over a folder of its own, shown and active, for commands driven by
/// their keys and menus.
struct WindowUnderTest
{
    QTemporaryDir dir;
    TSettings settings;
    std::unique_ptr<TForm_Main> window;

    WindowUnderTest()
    {
        settings.AutoPreviewOnFilesAdded = false;
        settings.AutoPreviewOnRulesChange = false;
        settings.SaveAndLoadDefaultPreset = false;
        window = std::make_unique<TForm_Main>(settings, dir.path() + QStringLiteral("/Presets/"));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
    }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }

    /// Files of these names (with their names as content) in the folder, added to the table.
    QStringList addFiles(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            QFile file(path(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(name.toUtf8()) < 0)
                qFatal("cannot write %s", qPrintable(name));
            paths.append(file.fileName());
        }
        window->AddPaths(paths);
        return paths;
    }

    /// `count` files named file0000.txt and on, added to the table.
    QStringList addNumberedFiles(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("file%1.txt").arg(i, 4, 10, QChar(u'0')));
        return addFiles(names);
    }

    /// A script rule with this source at the end of the rules list.
    void addScript(const QString& source) const
    {
        TRulePascalScript script;
        script.Source = source;
        window->rules().AddRuleItem(&script);
    }

    FilesTableView& table() const { return window->filesView(); }
    FilesTableModel& model() const { return window->filesModel(); }

    QStringList rowNames() const
    {
        QStringList names;
        for (const TRenFile* entry : model().Rows())
            names.append(entry->GetName());
        return names;
    }

    QList<bool> marks() const
    {
        QList<bool> marked;
        for (const TRenFile* entry : model().Rows())
            marked.append(entry->Marked);
        return marked;
    }

    void selectRows(const QList<int>& rows) const
    {
        QItemSelectionModel& selection = *table().selectionModel();
        selection.clearSelection();
        for (int row : rows)
            selection.select(model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int row : table().selectedRows())
            rows.append(row);
        return rows;
    }

    /// A key pressed while the widget has the focus.
    static void press(QWidget& widget, QKeyCombination key)
    {
        widget.setFocus();
        QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
    }

    QAction& action(const QString& name) const
    {
        auto* found = window->findChild<QAction*>(name);
        if (!found)
            qFatal("no action %s", qPrintable(name));
        return *found;
    }
};

/// Answers every prompt: buttons by default, input boxes with the text given.
inline ScriptedPrompts::Answerer AnswerWith(PromptButton button, const QString& text = {},
                                            const QStringList& paths = {}, const QString& filter = {})
{
    return [=](const PromptRequest&) { return PromptReply{button, text, paths, -1, filter}; };
}
