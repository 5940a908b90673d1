#pragma once

#include "core/EngineHost.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class ProgressDialog;
class QWidget;

/// The engine's host in the window: questions and messages as message boxes, and the
/// progress of long passes. A pass that runs longer than half a second shows the progress
/// dialog; the window keeps repainting (at least every 100 ms) and "Отмена" stops the pass.
/// Everything runs on the one UI thread, so the lists are never read while written.
class WindowHost : public EngineHost
{
public:
    explicit WindowHost(QWidget& window);
    ~WindowHost() override;

    void Tell(TMessageKind kind, const QString& text) override;
    TAnswer Ask(TMessageKind kind, const QString& text, TQuestionButtons buttons) override;
    void EntryPreviewed(TRenFile& entry) override;

    /// For loops that cannot report entries (a script's own loop): lets the window repaint
    /// and the user press "Отмена". False once the work was cancelled.
    bool keepGoing();

    /// Paints the window now; no click starts another command meanwhile.
    void repaint();

    /// A command begins and ends; the outermost pair times the work and closes the dialog.
    void beginWork();
    void endWork();
    bool cancelled() const { return Stop().Requested(); }
    /// The entry the pass was at when it was cancelled, with the new name it had before
    /// (a script stopped in the middle of it leaves a half-made one); null if none.
    const TRenFile* interruptedEntry() const { return cancelled() ? m_progress.current : nullptr; }
    const QString& newNameBefore() const { return m_newNameBefore; }

    /// Shown at once by real-time preview.
    std::function<void(TRenFile&)> onEntryPreviewed;
    /// Runs before a message or question of the pass, once the progress dialog is out of
    /// its way.
    std::function<void()> beforeMessage;

protected:
    void Report(const TPassProgress& progress) override;

private:
    bool look();
    void clearTheWayForAMessage();

    QWidget& m_window;
    QElapsedTimer m_clock;
    qint64 m_lastLook = 0;
    TPassProgress m_progress;
    QString m_newNameBefore;
    std::unique_ptr<ProgressDialog> m_dialog;
    int m_depth = 0;
};
