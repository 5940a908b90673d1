#include "ui/WindowHost.h"

#include "core/TRenFile.h"

#include "ui/ProgressDialog.h"
#include "ui/Prompts.h"

#include <QApplication>

namespace {

constexpr qint64 kShowAfterMs = 500;
constexpr qint64 kLookEveryMs = 40;

} // namespace

WindowHost::WindowHost(QWidget& window) : m_window(window) {}

WindowHost::~WindowHost() = default;

void WindowHost::Tell(TMessageKind kind, const QString& text)
{
    clearTheWayForAMessage();
    Prompts::tell(&m_window, kind, text);
}

TAnswer WindowHost::Ask(TMessageKind kind, const QString& text, TQuestionButtons buttons)
{
    clearTheWayForAMessage();
    return Prompts::ask(&m_window, kind, text, buttons);
}

void WindowHost::clearTheWayForAMessage()
{
    // A pass that goes on shows its progress again at the next entry.
    if (m_dialog)
        m_dialog->hide();
    if (beforeMessage)
        beforeMessage();
}

void WindowHost::EntryPreviewed(TRenFile& entry)
{
    if (onEntryPreviewed)
        onEntryPreviewed(entry);
}

void WindowHost::beginWork()
{
    if (m_depth++ > 0)
        return;
    Stop().Clear();
    m_progress = {};
    m_newNameBefore.clear();
    m_lastLook = 0;
    m_clock.start();
}

void WindowHost::endWork()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    if (m_dialog) {
        m_dialog->hide();
        m_dialog.reset();
        QApplication::restoreOverrideCursor();
    }
}

void WindowHost::Report(const TPassProgress& progress)
{
    // After a stop, the entry it was asked at stays the one the window restores.
    if (cancelled())
        return;
    m_progress = progress;
    m_newNameBefore = progress.current ? progress.current->GetNewName() : QString();
    look();
}

bool WindowHost::keepGoing() { return look(); }

void WindowHost::repaint()
{
    QApplication::processEvents(m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

bool WindowHost::look()
{
    if (m_depth == 0 || cancelled())
        return !cancelled();
    const qint64 now = m_clock.elapsed();
    if (now - m_lastLook < kLookEveryMs)
        return true;
    m_lastLook = now;
    if (!m_dialog && now >= kShowAfterMs) {
        m_dialog = std::make_unique<ProgressDialog>(&m_window);
        QObject::connect(m_dialog.get(), &ProgressDialog::stopAsked, m_dialog.get(),
                         [this] { Stop().Request(); });
        // The hourglass of the command would hide that "Отмена" can be pressed.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    if (m_dialog) {
        m_dialog->showProgress(m_progress, now);
        if (m_dialog->isHidden())
            m_dialog->show();
    }
    // With the dialog up, input reaches only its button, as it is modal.
    repaint();
    return !cancelled();
}
