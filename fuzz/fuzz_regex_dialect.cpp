// Random expressions, templates and subjects through the RegEx dialect: the translation
// to PCRE2, compiling, and the replacement loop must neither crash nor hang.
#include "rules/RegExDialect.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Read as UTF-16, lone surrogates and all; the first two NULs split expression,
    // template and subject, and the first unit's low bit picks the case mode.
    const QString input = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    if (input.isEmpty())
        return 0;
    const QStringList parts = input.mid(1).split(QChar(0));
    const auto caseMode =
        input.at(0).unicode() & 1 ? RegExDialect::Case::Sensitive : RegExDialect::Case::Insensitive;
    const RegExDialect regex(parts.value(0), caseMode);
    const RegExTemplate replacement(parts.value(1));
    const QString subject = parts.value(2);
    const QString result = regex.replace(subject, replacement);
    if (!regex.isValid() && result != subject)
        __builtin_trap(); // an invalid expression leaves the text alone
    return 0;
}
