#include "ui/frames/MetaTagButton.h"

#include "ui/frames/TFrame_Rule.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// An event filter rather than a shortcut: the edit takes Ctrl+Ins as "copy" before any
// shortcut could see it.
class CtrlInsFilter : public QObject
{
public:
    CtrlInsFilter(TFrame_Rule& frame, QLineEdit& edit) : QObject(&edit), m_frame(frame), m_edit(edit)
    {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_edit && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The number pad's Ins is the same key.
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (key->key() == Qt::Key_Insert && modifiers == Qt::ControlModifier) {
                Q_EMIT m_frame.metaTagRequested(&m_edit);
                return true;
            }
        }
        return false;
    }

private:
    TFrame_Rule& m_frame;
    QLineEdit& m_edit;
};

} // namespace

void connectMetaTagButton(TFrame_Rule& frame, QLineEdit& edit, QAbstractButton& button)
{
    button.setToolTip(QCoreApplication::translate("MetaTagButton", "Вставить мета тэг (Ctrl+Ins)"));
    button.setStatusTip(button.toolTip());
    QObject::connect(&button, &QAbstractButton::clicked, &frame,
                     [&frame, &edit] { Q_EMIT frame.metaTagRequested(&edit); });
    new CtrlInsFilter(frame, edit);
}
