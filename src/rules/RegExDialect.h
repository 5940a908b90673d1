#pragma once

#include <QRegularExpression>
#include <QString>

#include <vector>

/// A replacement template of the rule dialect: $n, ${n}, $&, ${&} for groups 0 to 14,
/// "\" takes the next character literally; anything else is copied.
class RegExTemplate
{
public:
    RegExTemplate() = default;
    explicit RegExTemplate(const QString& text);

    /// Appends the template, filled from `match`, to `out`.
    void appendExpanded(QString& out, const QRegularExpressionMatch& match) const;

private:
    struct Piece
    {
        QString literal;
        int group = -1; // -1: the piece is literal text
    };
    std::vector<Piece> m_pieces;
};

/// An expression of the rule dialect compiled on QRegularExpression. The dialect's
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
    bool isValid() const { return m_regex.isValid(); }
    QString errorString() const { return m_regex.errorString(); }

    /// `subject` with every match replaced by `replacement`, searched from left to right
    /// without overlap; after an empty match the search goes on one character further.
    /// A subject that is not valid UTF-16 comes back unchanged.
    QString replace(const QString& subject, const RegExTemplate& replacement) const;

private:
    QRegularExpression m_regex;
};
