#include "script/ScriptParserBase.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {
constexpr int kMaxDepth = 200;
} // namespace

DepthGuard::DepthGuard(ParseContext& context) : m_context(context)
{
    if (++m_context.depth > kMaxDepth)
        m_context.tokens.error(u"Program is nested too deeply"_s);
}

} // namespace script
