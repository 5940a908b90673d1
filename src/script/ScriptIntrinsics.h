#pragma once

#include "script/ScriptParserBase.h"

namespace script {

class ExpressionParser;

/// The standard routines that take more than one type (Length of a string or an array, Inc
/// of any ordinal), compiled by the types of their arguments rather than declared.
class IntrinsicCalls : private ParserBase
{
public:
    IntrinsicCalls(ParseContext& context, ExpressionParser& expressions);

    /// Puts their names in scope.
    static void declareAll(SymbolScopes& scopes);
    /// The call of intrinsic `id`, named by `where`, with these arguments.
    ExprP build(int id, const Token& where, std::vector<ExprP>& args);

private:
    ExpressionParser& m_expressions;
};

} // namespace script
