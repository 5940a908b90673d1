#include "ui/CommandGuard.h"

#include "ui/Prompts.h"
#include "util/MorvaneError.h"

#include <QString>

#include <exception>
#include <new>

using namespace Qt::StringLiterals;

bool runCommand(QWidget* parent, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const MorvaneError& error) {
        Prompts::tell(parent, TMessageKind::Error, error.message());
    } catch (const std::bad_alloc&) {
        Prompts::tell(parent, TMessageKind::Error, u"Out of memory."_s);
    } catch (const std::exception& error) {
        Prompts::tell(parent, TMessageKind::Error, QString::fromUtf8(error.what()));
    }
    return false;
}
