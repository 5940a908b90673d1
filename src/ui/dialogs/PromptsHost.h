#pragma once

#include "core/EngineHost.h"

class QWidget;

/// The engine's messages and questions as message boxes over a dialog; remembers the last
/// answer, so a caller can tell a declined question from a failure.
class PromptsHost final : public EngineHost
{
public:
    explicit PromptsHost(QWidget* parent) : m_parent(parent) {}

    void Tell(TMessageKind kind, const QString& text) override;
    TAnswer Ask(TMessageKind kind, const QString& text, TQuestionButtons buttons) override;

    /// Whether a question was asked and answered with anything but Yes.
    bool declined() const { return m_declined; }

private:
    QWidget* m_parent;
    bool m_declined = false;
};
