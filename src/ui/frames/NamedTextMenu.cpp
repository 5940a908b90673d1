#include "ui/frames/NamedTextMenu.h"

#include "ui/CommandGuard.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/frames/FrameParts.h"
#include "util/ShellVerbs.h"

#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

NamedTextMenu::NamedTextMenu(NamedTextFiles files, Captions captions, QPlainTextEdit& memo,
                             const QString& menuName)
    : QObject(&memo), m_files(std::move(files)), m_captions(std::move(captions)), m_memo(memo),
      m_menu(named<QMenu>(menuName, &memo))
{
}

void NamedTextMenu::rebuild()
{
    m_menu->clear();
    const QStringList names = m_files.list();
    for (const QString& name : names)
        m_menu->addAction(menuCaptionOf(name), this, [this, name] { load(name); });
    if (!names.isEmpty()) {
        m_menu->addSeparator();
        m_menu->addAction(m_captions.chooseItem, this, [this] { ExploreFolder(m_files.saveFolder()); });
    }
    m_menu->addAction(m_captions.saveItem, this, &NamedTextMenu::save);
}

void NamedTextMenu::popup(const QPoint& at)
{
    rebuild();
    m_menu->popup(at);
}

void NamedTextMenu::load(const QString& caption)
{
    runCommand(m_memo.window(), [&] {
        m_memo.setPlainText(m_files.load(caption));
        m_memo.setFocus(Qt::OtherFocusReason);
    });
}

void NamedTextMenu::save()
{
    QWidget* window = m_memo.window();
    const std::optional<QString> typed =
        Prompts::input(window, m_captions.saveTitle, m_captions.savePrompt, m_files.lastName());
    if (!typed)
        return;
    runCommand(window, [&] {
        const auto confirmReplace = [window] {
            return Prompts::message(window, TMessageKind::Confirmation, NamedTextFiles::ReplaceQuestion(),
                                    {PromptButton::Yes, PromptButton::Cancel}, PromptButton::Cancel)
                   == PromptButton::Yes;
        };
        const NamedTextFiles::SaveResult result = m_files.save(*typed, memoText(m_memo), confirmReplace);
        // An answer of blanks alone is refused as a bad name; only an empty one ends quietly.
        if (result == NamedTextFiles::SaveResult::InvalidName
            || (result == NamedTextFiles::SaveResult::NoName && !typed->isEmpty()))
            Prompts::tell(window, TMessageKind::Warning, NamedTextFiles::InvalidNameMessage());
    });
}
