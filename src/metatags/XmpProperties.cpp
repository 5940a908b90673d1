#include "metatags/XmpProperties.h"

#include <QVarLengthArray>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isNameChar(char c)
{
    return !isSpace(c) && c != '=' && c != '>' && c != '/' && c != '<' && c != '"' && c != '\'';
}

struct Attribute
{
    QByteArrayView name;
    QByteArrayView value;
};

struct Binding
{
    QByteArrayView prefix; // empty for the default namespace
    QByteArrayView uri;
    int depth;
};

class XmpWalk
{
public:
    explicit XmpWalk(QByteArrayView text) : m_text(text) {}

    template <typename Take>
    void run(Take take)
    {
        while (true) {
            m_at = m_text.indexOf('<', m_at);
            if (m_at < 0)
                return;
            const QByteArrayView rest = m_text.sliced(m_at);
            if (rest.startsWith("<?")) {
                if (!skipPast("?>"))
                    return;
            } else if (rest.startsWith("<!--")) {
                if (!skipPast("-->"))
                    return;
            } else if (rest.startsWith("<![CDATA[")) {
                if (!skipPast("]]>"))
                    return;
            } else if (rest.startsWith("<!")) {
                return;
            } else if (rest.startsWith("</")) {
                if (!skipPast(">"))
                    return;
                close();
            } else if (!startElement(take)) {
                return;
            }
        }
    }

private:
    bool skipPast(QByteArrayView end)
    {
        const qsizetype found = m_text.indexOf(end, m_at);
        m_at = found < 0 ? found : found + end.size();
        return found >= 0;
    }

    QByteArrayView name()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isNameChar(m_text[m_at]))
            ++m_at;
        return m_text.sliced(start, m_at - start);
    }

    void skipSpaces()
    {
        while (m_at < m_text.size() && isSpace(m_text[m_at]))
            ++m_at;
    }

    // The namespace of a qualified name and the name without its prefix; an attribute
    // without a prefix is in none.
    std::pair<QByteArrayView, QByteArrayView> resolve(QByteArrayView qualified, bool isAttribute) const
    {
        const qsizetype colon = qualified.indexOf(':');
        if (colon < 0 && isAttribute)
            return {};
        const QByteArrayView prefix = colon < 0 ? QByteArrayView() : qualified.first(colon);
        for (auto binding = m_bindings.crbegin(); binding != m_bindings.crend(); ++binding) {
            if (binding->prefix == prefix)
                return {binding->uri, qualified.sliced(colon + 1)};
        }
        return {};
    }

    template <typename Take>
    bool startElement(Take take)
    {
        ++m_at;
        const QByteArrayView element = name();
        if (element.isEmpty())
            return false;
        QVarLengthArray<Attribute, 8> attributes;
        bool empty = false;
        while (true) {
            skipSpaces();
            if (m_at >= m_text.size())
                return false;
            if (m_text[m_at] == '>') {
                ++m_at;
                break;
            }
            if (m_text.sliced(m_at).startsWith("/>")) {
                m_at += 2;
                empty = true;
                break;
            }
            const QByteArrayView attribute = name();
            skipSpaces();
            if (attribute.isEmpty() || m_at >= m_text.size() || m_text[m_at] != '=')
                return false;
            ++m_at;
            skipSpaces();
            if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\''))
                return false;
            const qsizetype valueEnd = m_text.indexOf(m_text[m_at], m_at + 1);
            if (valueEnd < 0)
                return false;
            attributes.append({attribute, m_text.sliced(m_at + 1, valueEnd - m_at - 1)});
            m_at = valueEnd + 1;
        }
        // The element's own declarations hold for its name and its attributes.
        ++m_depth;
        for (const Attribute& attribute : attributes) {
            if (attribute.name == "xmlns")
                m_bindings.append({QByteArrayView(), attribute.value, m_depth});
            else if (attribute.name.startsWith("xmlns:"))
                m_bindings.append({attribute.name.sliced(6), attribute.value, m_depth});
        }
        for (const Attribute& attribute : attributes) {
            if (const auto [uri, local] = resolve(attribute.name, true); !uri.isNull())
                take(uri, local, attribute.value);
        }
        if (empty) {
            close();
            return true;
        }
        const qsizetype textEnd = m_text.indexOf('<', m_at);
        const bool textAlone = textEnd >= 0 && m_text.sliced(textEnd).startsWith("</");
        if (const auto [uri, local] = resolve(element, false); textAlone && !uri.isNull())
            take(uri, local, m_text.sliced(m_at, textEnd - m_at));
        return true;
    }

    void close()
    {
        while (!m_bindings.isEmpty() && m_bindings.last().depth >= m_depth)
            m_bindings.removeLast();
        m_depth = std::max(m_depth - 1, 0);
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
    QVarLengthArray<Binding, 8> m_bindings;
};

} // namespace

void ForEachXmpProperty(QByteArrayView packet,
                        const std::function<void(QByteArrayView, QByteArrayView, QByteArrayView)>& take)
{
    XmpWalk(packet).run(take);
}
