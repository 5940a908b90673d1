#include "script/ScriptLexer.h"

#include "util/LocaleText.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

const QHash<QString, Tok>& keywords()
{
    static const QHash<QString, Tok> table = {
        {u"AND"_s, Tok::And},
        {u"ARRAY"_s, Tok::Array},
        {u"BEGIN"_s, Tok::Begin},
        {u"CASE"_s, Tok::Case},
        {u"CONST"_s, Tok::Const},
        {u"DIV"_s, Tok::Div},
        {u"DO"_s, Tok::Do},
        {u"DOWNTO"_s, Tok::Downto},
        {u"ELSE"_s, Tok::Else},
        {u"END"_s, Tok::End_},
        {u"EXCEPT"_s, Tok::Except},
        {u"EXTERNAL"_s, Tok::External},
        {u"FINALLY"_s, Tok::Finally},
        {u"FOR"_s, Tok::For},
        {u"FORWARD"_s, Tok::Forward},
        {u"FUNCTION"_s, Tok::Function},
        {u"IF"_s, Tok::If},
        {u"IN"_s, Tok::In},
        {u"IS"_s, Tok::Is},
        {u"MOD"_s, Tok::Mod},
        {u"NIL"_s, Tok::Nil},
        {u"NOT"_s, Tok::Not},
        {u"OF"_s, Tok::Of},
        {u"OR"_s, Tok::Or},
        {u"OUT"_s, Tok::Out},
        {u"PROCEDURE"_s, Tok::Procedure},
        {u"PROGRAM"_s, Tok::Program},
        {u"RECORD"_s, Tok::Record},
        {u"REPEAT"_s, Tok::Repeat},
        {u"SET"_s, Tok::Set},
        {u"SHL"_s, Tok::Shl},
        {u"SHR"_s, Tok::Shr},
        {u"THEN"_s, Tok::Then},
        {u"TO"_s, Tok::To},
        {u"TRY"_s, Tok::Try},
        {u"TYPE"_s, Tok::Type},
        {u"UNTIL"_s, Tok::Until},
        {u"USES"_s, Tok::Uses},
        {u"VAR"_s, Tok::Var},
        {u"WHILE"_s, Tok::While},
        {u"WITH"_s, Tok::With},
        {u"XOR"_s, Tok::Xor},
        {u"LABEL"_s, Tok::Label},
        {u"GOTO"_s, Tok::Goto},
        {u"UNIT"_s, Tok::Unit},
        {u"INTERFACE"_s, Tok::Interface},
        {u"IMPLEMENTATION"_s, Tok::Implementation},
        {u"CLASS"_s, Tok::Class},
    };
    return table;
}

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

} // namespace

QString tokenText(Tok kind)
{
    switch (kind) {
    case Tok::End: return u"end of file"_s;
    case Tok::Ident: return u"identifier"_s;
    case Tok::Int:
    case Tok::Float: return u"number"_s;
    case Tok::String: return u"string"_s;
    case Tok::Plus: return u"'+'"_s;
    case Tok::Minus: return u"'-'"_s;
    case Tok::Star: return u"'*'"_s;
    case Tok::Slash: return u"'/'"_s;
    case Tok::Eq: return u"'='"_s;
    case Tok::NotEq: return u"'<>'"_s;
    case Tok::Less: return u"'<'"_s;
    case Tok::LessEq: return u"'<='"_s;
    case Tok::Greater: return u"'>'"_s;
    case Tok::GreaterEq: return u"'>='"_s;
    case Tok::LParen: return u"'('"_s;
    case Tok::RParen: return u"')'"_s;
    case Tok::LBracket: return u"'['"_s;
    case Tok::RBracket: return u"']'"_s;
    case Tok::Comma: return u"','"_s;
    case Tok::Semicolon: return u"';'"_s;
    case Tok::Colon: return u"':'"_s;
    case Tok::Assign: return u"':='"_s;
    case Tok::Dot: return u"'.'"_s;
    case Tok::DotDot: return u"'..'"_s;
    case Tok::Caret: return u"'^'"_s;
    case Tok::At: return u"'@'"_s;
    default: break;
    }
    for (auto it = keywords().begin(); it != keywords().end(); ++it)
        if (it.value() == kind)
            return u"'"_s + it.key().toLower() + u"'"_s;
    return u"token"_s;
}

Lexer::Lexer(QString source) : m_src(std::move(source)) {}

QChar Lexer::peek(int ahead) const
{
    const int p = m_pos + ahead;
    return p < m_src.size() ? m_src[p] : QChar();
}

void Lexer::advance()
{
    // CR LF, LF and a lone CR each end one line.
    if (m_src[m_pos] == u'\n' || (m_src[m_pos] == u'\r' && peek(1) != u'\n')) {
        ++m_line;
        m_lineStart = m_pos + 1;
    }
    ++m_pos;
}

bool Lexer::fail(const QString& message, int line, int col)
{
    error = message;
    errorLine = line;
    errorCol = col;
    return false;
}

bool Lexer::skipBlanks()
{
    for (;;) {
        if (m_pos >= m_src.size())
            return true;
        const QChar c = peek();
        if (c.isSpace() || c == QChar(0xFEFF)) {
            advance();
        } else if (c == u'/' && peek(1) == u'/') {
            while (m_pos < m_src.size() && peek() != u'\n' && peek() != u'\r')
                advance();
        } else if (c == u'{') {
            const int line = m_line, col = m_pos - m_lineStart + 1;
            while (m_pos < m_src.size() && peek() != u'}')
                advance();
            if (m_pos >= m_src.size())
                return fail(u"Unterminated comment: '}' expected"_s, line, col);
            advance();
        } else if (c == u'(' && peek(1) == u'*') {
            const int line = m_line, col = m_pos - m_lineStart + 1;
            advance();
            advance();
            while (m_pos < m_src.size() && !(peek() == u'*' && peek(1) == u')'))
                advance();
            if (m_pos >= m_src.size())
                return fail(u"Unterminated comment: '*)' expected"_s, line, col);
            advance();
            advance();
        } else {
            return true;
        }
    }
}

// A string literal is any run of quoted parts and #char codes: 'A'#13#10'B'.
bool Lexer::readString(Token& t)
{
    QString text;
    for (;;) {
        if (peek() == u'\'') {
            advance();
            for (;;) {
                if (m_pos >= m_src.size() || peek() == u'\n' || peek() == u'\r')
                    return fail(u"Unterminated string"_s, t.line, t.col);
                if (peek() == u'\'') {
                    if (peek(1) == u'\'') {
                        text += u'\'';
                        advance();
                        advance();
                        continue;
                    }
                    advance();
                    break;
                }
                text += peek();
                if (peek().unicode() >= 128)
                    t.wideOnly = true;
                advance();
            }

        } else if (peek() == u'#') {
            advance();
            uint32_t code = 0;
            bool any = false;
            if (peek() == u'$') {
                advance();
                while (HexDigitValue(peek()) >= 0) {
                    code = code * 16 + uint32_t(HexDigitValue(peek()));
                    if (code > 0x10FFFF)
                        return fail(u"Character code out of range"_s, t.line, t.col);
                    any = true;
                    advance();
                }
            } else {
                while (peek().isDigit() && peek().unicode() < 128) {
                    code = code * 10 + uint32_t(peek().unicode() - u'0');
                    if (code > 0x10FFFF)
                        return fail(u"Character code out of range"_s, t.line, t.col);
                    any = true;
                    advance();
                }
            }
            if (!any)
                return fail(u"Character code expected after '#'"_s, m_line, m_pos - m_lineStart + 1);
            if (code > 0xFFFF)
                text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            else
                text += QChar(char16_t(code));
            if (code > 0xFF)
                t.wideOnly = true;
        } else {
            break;
        }
    }
    t.kind = Tok::String;
    t.text = text;
    // Without such characters every code is a byte: ASCII, or #128..#255 as that byte.
    if (!t.wideOnly)
        for (QChar c : text)
            t.bytes += char(c.unicode());
    return true;
}

bool Lexer::readNumber(Token& t)
{
    if (peek() == u'$') {
        advance();
        uint64_t v = 0;
        bool any = false;
        while (HexDigitValue(peek()) >= 0) {
            if (v >> 60)
                return fail(u"Number out of range"_s, t.line, t.col);
            v = v * 16 + uint64_t(HexDigitValue(peek()));
            any = true;
            advance();
        }
        if (!any)
            return fail(u"Hexadecimal digit expected after '$'"_s, t.line, t.col);
        t.kind = Tok::Int;
        t.intValue = v;
        return true;
    }
    const int start = m_pos;
    auto digits = [this] {
        while (peek().unicode() >= u'0' && peek().unicode() <= u'9')
            advance();
    };
    digits();
    bool isFloat = false;
    if (peek() == u'.' && peek(1).unicode() >= u'0' && peek(1).unicode() <= u'9') {
        isFloat = true;
        advance();
        digits();
    }
    if (peek() == u'e' || peek() == u'E') {
        const QChar n = peek(1);
        const QChar n2 = peek(2);
        const bool sign = n == u'+' || n == u'-';
        const QChar d = sign ? n2 : n;
        if (d.unicode() >= u'0' && d.unicode() <= u'9') {
            isFloat = true;
            advance();
            if (sign)
                advance();
            digits();
        }
    }
    const QString text = m_src.mid(start, m_pos - start);
    if (isFloat) {
        bool ok = false;
        t.kind = Tok::Float;
        t.floatValue = text.toDouble(&ok);
        if (!ok)
            return fail(u"Invalid number '%1'"_s.arg(text), t.line, t.col);
        return true;
    }
    bool ok = false;
    t.kind = Tok::Int;
    t.intValue = text.toULongLong(&ok);
    if (!ok) {
        // Too big for an integer: Pascal takes it as a real number.
        t.kind = Tok::Float;
        t.floatValue = text.toDouble(&ok);
        if (!ok)
            return fail(u"Invalid number '%1'"_s.arg(text), t.line, t.col);
    }
    return true;
}

bool Lexer::run(std::vector<Token>& out)
{
    for (;;) {
        if (!skipBlanks())
            return false;
        Token t;
        t.line = m_line;
        t.col = m_pos - m_lineStart + 1;
        if (m_pos >= m_src.size()) {
            out.push_back(t);
            return true;
        }
        const QChar c = peek();
        if (isIdentStart(c)) {
            const int start = m_pos;
            while (m_pos < m_src.size() && isIdentPart(peek()))
                advance();
            t.text = m_src.mid(start, m_pos - start);
            t.upper = t.text.toUpper();
            t.kind = keywords().value(t.upper, Tok::Ident);
        } else if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            if (!readNumber(t))
                return false;
        } else if (c == u'$') {
            if (!readNumber(t))
                return false;
        } else if (c == u'\'' || c == u'#') {
            if (!readString(t))
                return false;
        } else {
            const QChar n = peek(1);
            auto two = [&](Tok k) {
                t.kind = k;
                advance();
                advance();
            };
            auto one = [&](Tok k) {
                t.kind = k;
                advance();
            };
            switch (c.unicode()) {
            case u'+': one(Tok::Plus); break;
            case u'-': one(Tok::Minus); break;
            case u'*': one(Tok::Star); break;
            case u'/': one(Tok::Slash); break;
            case u'=': one(Tok::Eq); break;
            case u'<':
                if (n == u'>')
                    two(Tok::NotEq);
                else if (n == u'=')
                    two(Tok::LessEq);
                else
                    one(Tok::Less);
                break;
            case u'>':
                if (n == u'=')
                    two(Tok::GreaterEq);
                else
                    one(Tok::Greater);
                break;
            case u'(': one(Tok::LParen); break;
            case u')': one(Tok::RParen); break;
            case u'[': one(Tok::LBracket); break;
            case u']': one(Tok::RBracket); break;
            case u',': one(Tok::Comma); break;
            case u';': one(Tok::Semicolon); break;
            case u':':
                if (n == u'=')
                    two(Tok::Assign);
                else
                    one(Tok::Colon);
                break;
            case u'.':
                if (n == u'.')
                    two(Tok::DotDot);
                else
                    one(Tok::Dot);
                break;
            case u'^': one(Tok::Caret); break;
            case u'@': one(Tok::At); break;
            default: return fail(u"Unexpected character '%1'"_s.arg(c), t.line, t.col);
            }
        }
        out.push_back(std::move(t));
    }
}

} // namespace script
