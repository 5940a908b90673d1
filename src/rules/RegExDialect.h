#pragma once

#include <QString>

#include <memory>
#include <vector>

struct pcre2_real_code_16;

/// A replacement template of the rule dialect: $n, ${n}, $&, ${&} for groups 0 to 14,
/// "\" takes the next character literally; anything else is copied.
class RegExTemplate
{
public:
    RegExTemplate() = default;
    explicit RegExTemplate(const QString& text);

    /// Appends the template to `out`, each group filled by `captured` (a QStringView of
    /// group n, empty when the group took no part in the match).
    template <typename Captured>
    void appendExpanded(QString& out, Captured captured) const
    {
        for (const Piece& piece : m_pieces) {
            if (piece.group < 0)
                out += piece.literal;
            else
                out += captured(piece.group);
        }
    }

private:
    struct Piece
    {
        QString literal;
        int group = -1; // -1: the piece is literal text
    };
    std::vector<Piece> m_pieces;
};

/// An expression of the rule dialect compiled by PCRE2 (UTF, JIT) as QRegularExpression
/// would compile it, matched without a match object per call. The dialect's
/// start-up state: greedy quantifiers, "." matching line separators, ^ and $ only at the
/// ends of the text, Russian ranges in brackets, ASCII-only \w and \b, and \s for
/// space, tab, line feed, carriage return and form feed. Inline modifier groups
/// (?i) (?-i) (?r) (?-r) (?s) (?m) (?x) (?g) (?-g) and their combinations override it.
class RegExDialect
{
public:
    enum class Case { Insensitive, Sensitive };

    RegExDialect() = default;
    RegExDialect(const QString& expression, Case caseMode);

    /// False when the expression does not compile; such an expression replaces nothing.
    bool isValid() const { return m_code != nullptr; }
    /// PCRE2's message, through QRegularExpression's translation context; empty when valid.
    QString errorString() const;

    /// `subject` with every match replaced by `replacement`, searched from left to right
    /// without overlap; after an empty match the search goes on one character further.
    /// A subject that is not valid UTF-16 comes back unchanged.
    QString replace(const QString& subject, const RegExTemplate& replacement) const;

private:
    std::shared_ptr<pcre2_real_code_16> m_code; // shared: a compiled pattern is read-only
    int m_errorCode = 0;
    quint32 m_pairs = 0; // captured groups and the whole match
};
