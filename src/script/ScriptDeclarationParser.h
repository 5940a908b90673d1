#pragma once

#include "script/ScriptCompiler.h"
#include "script/ScriptParserBase.h"

namespace script {

class ExpressionParser;
class StatementParser;

/// Where the compiler asks for units and for the routines of shared libraries.
struct CompilerHooks
{
    ScriptCompiler& owner;
    ScriptCompiler::UnitHook unit;
    ScriptCompiler::ExternalHook external;
};

/// Declarations: the program frame, constants, types, variables and routines.
class DeclarationParser : private ParserBase
{
public:
    DeclarationParser(ParseContext& context, ExpressionParser& expressions, StatementParser& statements,
                      const CompilerHooks& hooks);

    /// The whole script: uses clause, declarations and the main block.
    void parseProgram();
    /// Declares a routine of the host or of the language from its heading, e.g.
    /// "function WideLength(const S: WideString): Integer;": bound later by `bindName` (the
    /// declared name when empty), or implemented by `direct`. False on a bad text.
    bool declareImport(const QString& heading, const QString& bindName,
                       void (*direct)(NativeCall&) = nullptr);

private:
    void parseUses();
    void parseConstSection();
    void parseTypeSection();
    void parseVarSection(bool global);
    void parseRoutine();
    Signature parseHeading(bool isFunction, QString& nameOut);
    const Type* parseType();
    const Type* parseTypeName();
    int64_t parseOrdinalConst(const Type** typeOut = nullptr);
    Value parseTypedConstValue(const Type* t);

    ExpressionParser& m_expressions;
    StatementParser& m_statements;
    const CompilerHooks& m_hooks;
};

} // namespace script
