#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

/// Colours a Pascal script: reserved words, comments of the three kinds (a brace or
/// parenthesis-star comment may run over several lines), strings and numbers.
class PascalHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit PascalHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    enum State { Code = -1, InBraceComment = 1, InStarComment = 2 };

    QTextCharFormat m_keyword;
    QTextCharFormat m_comment;
    QTextCharFormat m_string;
    QTextCharFormat m_number;
};
