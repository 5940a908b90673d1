#include "ui/frames/PascalHighlighter.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QSet<QString>& reservedWords()
{
    static const QSet<QString> words = {
        u"and"_s,      u"array"_s,    u"as"_s,        u"begin"_s,   u"break"_s, u"case"_s,    u"const"_s,
        u"continue"_s, u"div"_s,      u"do"_s,        u"downto"_s,  u"else"_s,  u"end"_s,     u"except"_s,
        u"exit"_s,     u"external"_s, u"false"_s,     u"finally"_s, u"for"_s,   u"forward"_s, u"function"_s,
        u"if"_s,       u"in"_s,       u"is"_s,        u"mod"_s,     u"nil"_s,   u"not"_s,     u"of"_s,
        u"or"_s,       u"out"_s,      u"procedure"_s, u"program"_s, u"raise"_s, u"record"_s,  u"repeat"_s,
        u"set"_s,      u"shl"_s,      u"shr"_s,       u"then"_s,    u"to"_s,    u"true"_s,    u"try"_s,
        u"type"_s,     u"until"_s,    u"uses"_s,      u"var"_s,     u"while"_s, u"with"_s,    u"xor"_s,
    };
    return words;
}

bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Colours that read on the palette in use, light or dark.
QColor tone(int hue, int saturation)
{
    const bool darkTheme = QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
    return QColor::fromHsv(hue, saturation, darkTheme ? 230 : 140);
}

} // namespace

PascalHighlighter::PascalHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    m_keyword.setFontWeight(QFont::Bold);
    m_keyword.setForeground(tone(220, 200));
    m_comment.setForeground(tone(120, 120));
    m_comment.setFontItalic(true);
    m_string.setForeground(tone(0, 200));
    m_number.setForeground(tone(180, 220));
}

void PascalHighlighter::highlightBlock(const QString& text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    int state = previousBlockState();
    setCurrentBlockState(Code);

    // From i, which stands `opener` characters before the comment's text, to its closer.
    const auto closeComment = [&](qsizetype opener, QStringView closer, int openState) {
        const qsizetype start = i;
        const qsizetype end = text.indexOf(closer, i + opener);
        if (end < 0) {
            setFormat(int(start), int(size - start), m_comment);
            setCurrentBlockState(openState);
            i = size;
        } else {
            i = end + closer.size();
            setFormat(int(start), int(i - start), m_comment);
        }
    };

    if (state == InBraceComment)
        closeComment(0, u"}", InBraceComment);
    else if (state == InStarComment)
        closeComment(0, u"*)", InStarComment);

    while (i < size) {
        const QChar c = text[i];
        if (c == u'/' && i + 1 < size && text[i + 1] == u'/') {
            setFormat(int(i), int(size - i), m_comment);
            return;
        }
        if (c == u'{') {
            closeComment(1, u"}", InBraceComment);
        } else if (c == u'(' && i + 1 < size && text[i + 1] == u'*') {
            closeComment(2, u"*)", InStarComment);
        } else if (c == u'\'' || c == u'#') {
            const qsizetype start = i;
            while (i < size && (text[i] == u'\'' || text[i] == u'#')) {
                if (text[i] == u'#') {
                    for (++i; i < size && (text[i].isLetterOrNumber() || text[i] == u'$'); ++i) {
                    }
                } else {
                    const qsizetype close = text.indexOf(u'\'', i + 1);
                    i = close < 0 ? size : close + 1;
                }
            }
            setFormat(int(start), int(i - start), m_string);
        } else if (c.isDigit() || (c == u'$' && i + 1 < size && text[i + 1].isLetterOrNumber())) {
            const qsizetype start = i;
            for (++i; i < size && (text[i].isLetterOrNumber() || text[i] == u'.'); ++i) {
            }
            setFormat(int(start), int(i - start), m_number);
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < size && isIdentifierChar(text[i]))
                ++i;
            if (reservedWords().contains(text.sliced(start, i - start).toLower()))
                setFormat(int(start), int(i - start), m_keyword);
        } else {
            ++i;
        }
    }
}
