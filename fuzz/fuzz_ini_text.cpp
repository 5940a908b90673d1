// Random bytes as INI text and as file names: reading never fails, written text
// reads back to the same text, and every name's bytes survive decoding.
#include "util/FileMask.h"
#include "util/FileNameCodec.h"
#include "util/IniText.h"
#include "util/MorvaneError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));

    const QString name = DecodeFileName(bytes);
    if (EncodeFileName(name) != bytes)
        std::abort();

    const QByteArray written = IniText::parse(bytes).toText();
    if (IniText::parse(written).toText() != written)
        std::abort();

    try {
        FileMask(name).matches(name);
    } catch (const MorvaneError&) {
    }
    return 0;
}
