#include "metatags/Hashes.h"

#include "util/FileReader.h"
#include "util/MorvaneError.h"
#include "util/RuntimeLibrary.h"

#include <libdeflate.h>
#include <openssl/evp.h>

#include <memory>
#include <span>

using namespace Qt::Literals::StringLiterals;

namespace {

// Large enough that a read costs little next to hashing it, small enough to stay in cache.
constexpr size_t kBlockSize = 256 * 1024;

class Digest
{
public:
    virtual ~Digest() = default;
    virtual void update(std::span<const unsigned char> bytes) = 0;
    virtual QByteArray finish() = 0;
};

#if OPENSSL_VERSION_MAJOR != 3
#error "the soname below belongs to OpenSSL 3"
#endif

/// The crypto library is opened on the first hash: most runs take none, and loading it at
/// start-up would slow every run of the command-line tool.
struct CryptoCalls
{
    decltype(EVP_MD_fetch)* fetch;
    decltype(EVP_MD_free)* free;
    decltype(EVP_MD_get_size)* size;
    decltype(EVP_MD_CTX_new)* newContext;
    decltype(EVP_MD_CTX_free)* freeContext;
    decltype(EVP_DigestInit_ex)* init;
    decltype(EVP_DigestUpdate)* update;
    decltype(EVP_DigestFinal_ex)* final;
};

const CryptoCalls& crypto()
{
    // A missing library throws here and is tried again by the next hash.
    static const CryptoCalls calls = [] {
        const RuntimeLibrary library("libcrypto.so.3");
        return CryptoCalls{
            RUNTIME_FUNCTION(library, EVP_MD_fetch),     RUNTIME_FUNCTION(library, EVP_MD_free),
            RUNTIME_FUNCTION(library, EVP_MD_get_size),  RUNTIME_FUNCTION(library, EVP_MD_CTX_new),
            RUNTIME_FUNCTION(library, EVP_MD_CTX_free),  RUNTIME_FUNCTION(library, EVP_DigestInit_ex),
            RUNTIME_FUNCTION(library, EVP_DigestUpdate), RUNTIME_FUNCTION(library, EVP_DigestFinal_ex),
        };
    }();
    return calls;
}

/// An algorithm of OpenSSL, looked up once per process: the lookup costs more than hashing
/// a small file.
class FetchedAlgorithm
{
public:
    explicit FetchedAlgorithm(const char* name) : m_name(name), m_md(crypto().fetch(nullptr, name, nullptr))
    {
    }
    ~FetchedAlgorithm() { crypto().free(m_md); }
    FetchedAlgorithm(const FetchedAlgorithm&) = delete;
    FetchedAlgorithm& operator=(const FetchedAlgorithm&) = delete;

    const EVP_MD* get() const
    {
        if (!m_md)
            throw MorvaneError(
                u"%1 is not available from the crypto library."_s.arg(QLatin1StringView(m_name)));
        return m_md;
    }

private:
    const char* m_name;
    EVP_MD* m_md;
};

class OpenSslDigest final : public Digest
{
public:
    explicit OpenSslDigest(const FetchedAlgorithm& algorithm)
        : m_md(algorithm.get()), m_context(crypto().newContext())
    {
        if (!m_context || !crypto().init(m_context.get(), m_md, nullptr))
            throw std::bad_alloc();
    }

    void update(std::span<const unsigned char> bytes) override
    {
        crypto().update(m_context.get(), bytes.data(), bytes.size());
    }

    QByteArray finish() override
    {
        QByteArray digest(crypto().size(m_md), Qt::Uninitialized);
        unsigned int length = 0;
        crypto().final(m_context.get(), reinterpret_cast<unsigned char*>(digest.data()), &length);
        return digest;
    }

private:
    struct ContextFree
    {
        void operator()(EVP_MD_CTX* context) const { crypto().freeContext(context); }
    };
    const EVP_MD* m_md;
    std::unique_ptr<EVP_MD_CTX, ContextFree> m_context;
};

class Crc32Digest final : public Digest
{
public:
    void update(std::span<const unsigned char> bytes) override
    {
        m_crc = libdeflate_crc32(m_crc, bytes.data(), bytes.size());
    }

    QByteArray finish() override
    {
        // Most significant byte first, so the hex text reads as the number.
        const char bytes[4] = {char(m_crc >> 24), char(m_crc >> 16), char(m_crc >> 8), char(m_crc)};
        return QByteArray(bytes, 4);
    }

private:
    uint32_t m_crc = 0;
};

std::unique_ptr<Digest> makeDigest(TMetaTagType tag)
{
    switch (tag) {
    case TMetaTagType::Hash_MD5: {
        static const FetchedAlgorithm md5("MD5");
        return std::make_unique<OpenSslDigest>(md5);
    }
    case TMetaTagType::Hash_SHA1: {
        static const FetchedAlgorithm sha1("SHA1");
        return std::make_unique<OpenSslDigest>(sha1);
    }
    case TMetaTagType::Hash_CRC32: return std::make_unique<Crc32Digest>();
    default: return nullptr;
    }
}

} // namespace

QString HashFile(const QString& filePath, TMetaTagType tag)
{
    std::unique_ptr<Digest> digest = makeDigest(tag);
    if (!digest)
        return QString();
    FileReader file(filePath, ReadPattern::Sequential);
    if (!file.isOpen())
        return QString();
    // A small file needs no large buffer; one byte more than its size finds the end at once.
    const qint64 size = file.openedSize();
    const size_t bufferSize = size >= 0 && size < qint64(kBlockSize) ? size_t(size) + 1 : kBlockSize;
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    // A failed read counts as the end: what was read before it is hashed. A short
    // read is the end too, so a small file takes one.
    for (qint64 count = qint64(bufferSize); count == qint64(bufferSize);) {
        count = file.read(buffer.get(), qint64(bufferSize));
        if (count > 0)
            digest->update({reinterpret_cast<const unsigned char*>(buffer.get()), size_t(count)});
    }
    return QString::fromLatin1(digest->finish().toHex());
}

QString THashReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions&)
{
    return HashFile(filePath, tag);
}
