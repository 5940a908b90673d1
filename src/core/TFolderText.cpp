#include "core/TFolderText.h"

namespace {

// The same buffer, alive while any copy holds it: so the same characters.
bool sameBuffer(const QString& one, const QString& other)
{
    return one.isSharedWith(other) && one.constData() == other.constData() && one.size() == other.size();
}

} // namespace

TFolderText::TFolderText(const QString& text)
{
    // The last one made on this thread: a scan hands every entry of a folder the same text.
    thread_local QExplicitlySharedDataPointer<Data> last;
    if (!last || !sameBuffer(last->text, text))
        last = new Data(text);
    m_data = last;
}

void TFolderText::shareWith(const TFolderText& other)
{
    if (m_data != other.m_data && m_data->text == other.m_data->text)
        m_data = other.m_data;
}
