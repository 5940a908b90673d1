#pragma once

#include "script/ScriptParserBase.h"

namespace script {

class ExpressionParser;

/// Statements, with the expressions in them read by the expression parser.
class StatementParser : private ParserBase
{
public:
    StatementParser(ParseContext& context, ExpressionParser& expressions);

    /// "begin", statements, "end".
    StmtP parseCompound();

private:
    StmtP parseStatement();
    std::vector<StmtP> parseStatementList(Tok end1, Tok end2 = Tok::End, Tok end3 = Tok::End);
    StmtP parseIf();
    StmtP parseCase();
    StmtP parseFor();
    StmtP parseWhile();
    StmtP parseRepeat();
    StmtP parseTry();
    StmtP parseSimpleStatement();

    ExpressionParser& m_expressions;
    int m_loopDepth = 0;
};

} // namespace script
