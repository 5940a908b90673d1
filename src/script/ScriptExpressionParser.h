#pragma once

#include "script/ScriptParserBase.h"

namespace script {

class IntrinsicCalls;

/// Expressions: operands, operators, calls and the conversions between types.
class ExpressionParser : private ParserBase
{
public:
    explicit ExpressionParser(ParseContext& context);
    ~ExpressionParser();

    ExprP parseExpression();
    /// An expression without a comparison at its top (a bound of a subrange or a for loop).
    ExprP parseSimpleExpression();
    /// A name and what follows it: a variable, a constant, a call or a typecast.
    ExprP parseDesignator();

    /// The expression as a value of the target type; an error names `what` it is for.
    ExprP coerce(ExprP e, const Type* target, const QString& what = QString());
    /// A constant expression as the literal it evaluates to; others as they are.
    ExprP fold(ExprP e);
    ExprP literal(const Type* t, Value v) const { return std::make_unique<Literal>(t, std::move(v)); }
    /// The value of a constant expression; any other is an error naming `what` it is for.
    Value constValue(ExprP e, const QString& what);
    void requireVariable(const Expr& e, const Token& where) const;

private:
    ExprP bounded(ExprP e, const Token& where) const;
    ExprP parseTerm();
    ExprP parseFactor();
    ExprP parseSelectors(ExprP e);
    ExprP parseSetConstructor(const Type* openArray);
    std::vector<ExprP> parseArgList();
    ExprP callRoutine(const Symbol& s, const Token& where);
    ExprP callIntrinsic(int id, const Token& where);
    ExprP makeCall(const Signature& sig, const Symbol& s, std::vector<ExprP> args, const Token& where);
    ExprP cast(ExprP e, const Type* target);
    ExprP binary(Tok op, ExprP l, ExprP r, const Token& where);
    ExprP compare(CmpOp op, ExprP l, ExprP r, const Token& where);
    ExprP stringLiteral(const Token& t);
    const Type* integerResult(const Type* a, const Type* b);

    std::unique_ptr<IntrinsicCalls> m_intrinsics;
};

} // namespace script
