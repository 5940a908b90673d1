#include "ui/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Where the key mark stands in a caption ("&&" is a shown "&"), or -1.
qsizetype markPosition(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return i;
        ++i;
    }
    return -1;
}

/// A caption that lives in a widget or an action, read and written through it.
struct Caption
{
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    bool menuTitle = false;
};

// The shortcut a menu item shows after a tab is no part of its caption.
Caption actionCaption(QAction* action)
{
    return {[action] { return action->text().section(u'\t', 0, 0); },
            [action](const QString& text) {
                const QString shown = action->text();
                const qsizetype tab = shown.indexOf(u'\t');
                action->setText(tab < 0 ? text : text + shown.mid(tab));
            }};
}

void giveAll(const std::vector<Caption>& captions, QSet<QChar>& taken)
{
    // Letters already given are kept first, so that nothing moves when a window shows again.
    for (const Caption& caption : captions)
        if (const QChar key = AccessKeys::keyOf(caption.get()); !key.isNull())
            taken.insert(key);
    for (const Caption& caption : captions) {
        const QString text = caption.get();
        const QString marked = AccessKeys::marked(text, taken);
        if (marked != text)
            caption.set(marked);
    }
}

void collectCaptions(QWidget& widget, std::vector<Caption>& captions, std::vector<QWidget*>& pages)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && !button->text().isEmpty())
        captions.push_back(
            {[button] { return button->text(); }, [button](const QString& text) { button->setText(text); }});
    if (auto* label = qobject_cast<QLabel*>(&widget);
        label && label->buddy() && !label->text().isEmpty() && label->textFormat() != Qt::RichText)
        captions.push_back(
            {[label] { return label->text(); }, [label](const QString& text) { label->setText(text); }});
    if (auto* group = qobject_cast<QGroupBox*>(&widget); group && group->isCheckable())
        captions.push_back(
            {[group] { return group->title(); }, [group](const QString& text) { group->setTitle(text); }});
    if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions.push_back({[tabs, tab] { return tabs->tabText(tab); },
                                [tabs, tab](const QString& text) { tabs->setTabText(tab, text); }});
    }
    if (auto* bar = qobject_cast<QMenuBar*>(&widget)) {
        for (QAction* action : bar->actions()) {
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            captions.push_back(actionCaption(action));
            captions.back().menuTitle = true;
        }
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(&widget)) {
        for (int page = 0; page < stack->count(); ++page)
            pages.push_back(stack->widget(page));
        return;
    }
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow())
            collectCaptions(*inner, captions, pages);
    }
}

// Each page is a scope of its own beside the letters of the scope that holds it.
void giveScope(QWidget& scope, QSet<QChar> taken)
{
    std::vector<Caption> captions;
    std::vector<QWidget*> pages;
    for (QObject* child : scope.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow())
            collectCaptions(*inner, captions, pages);
    }
    // The menu titles choose first: their letters are the ones people know.
    std::stable_partition(captions.begin(), captions.end(),
                          [](const Caption& caption) { return caption.menuTitle; });
    giveAll(captions, taken);
    for (QWidget* page : pages)
        giveScope(*page, taken);
}

class KeysOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* menu = qobject_cast<QMenu*>(watched))
            AccessKeys::giveMenu(*menu);
        else if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
            AccessKeys::giveWindow(*window);
        return false;
    }
};

bool isKeyCandidate(QChar c) { return c.isLetterOrNumber(); }

} // namespace

QChar AccessKeys::keyOf(const QString& caption)
{
    const qsizetype mark = markPosition(caption);
    return mark < 0 ? QChar() : caption[mark + 1].toUpper();
}

QString AccessKeys::marked(const QString& caption, QSet<QChar>& taken)
{
    if (markPosition(caption) >= 0)
        return caption;
    // Word starts first, then the other letters, left to right; "&&" is a shown "&".
    std::vector<qsizetype> wordStarts;
    std::vector<qsizetype> others;
    bool inWord = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] == u'&') {
            ++i;
            inWord = false;
            continue;
        }
        const bool candidate = isKeyCandidate(caption[i]);
        if (candidate)
            (inWord ? others : wordStarts).push_back(i);
        inWord = candidate;
    }
    for (const auto* positions : {&wordStarts, &others}) {
        for (qsizetype position : *positions) {
            const QChar key = caption[position].toUpper();
            if (taken.contains(key))
                continue;
            taken.insert(key);
            return caption.left(position) + u'&' + caption.mid(position);
        }
    }
    return caption;
}

void AccessKeys::giveMenu(QMenu& menu)
{
    std::vector<Caption> captions;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && !action->text().isEmpty())
            captions.push_back(actionCaption(action));
    QSet<QChar> taken;
    giveAll(captions, taken);
}

void AccessKeys::giveWindow(QWidget& window) { giveScope(window, {}); }

void AccessKeys::giveEverywhere(QApplication& application)
{
    application.installEventFilter(new KeysOnShow(&application));
}

void AccessKeys::openWithF10(QMenuBar& bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
        const QList<QAction*> menus = bar.actions();
        if (!menus.isEmpty())
            bar.setActiveAction(menus.front());
    });
}
