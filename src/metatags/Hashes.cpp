#include "metatags/Hashes.h"

#include <libdeflate.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <span>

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

class OpenSslDigest final : public Digest
{
public:
    explicit OpenSslDigest(const char* name)
        : m_md(EVP_MD_fetch(nullptr, name, nullptr)), m_context(EVP_MD_CTX_new())
    {
        if (!m_md || !m_context || !EVP_DigestInit_ex(m_context.get(), m_md.get(), nullptr))
            throw std::bad_alloc();
    }

    void update(std::span<const unsigned char> bytes) override
    {
        EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size());
    }

    QByteArray finish() override
    {
        QByteArray digest(EVP_MD_get_size(m_md.get()), Qt::Uninitialized);
        unsigned int length = 0;
        EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char*>(digest.data()), &length);
        return digest;
    }

private:
    struct MdFree { void operator()(EVP_MD* md) const { EVP_MD_free(md); } };
    struct ContextFree { void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); } };
    std::unique_ptr<EVP_MD, MdFree> m_md;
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
    case TMetaTagType::Hash_MD5:
        return std::make_unique<OpenSslDigest>("MD5");
    case TMetaTagType::Hash_SHA1:
        return std::make_unique<OpenSslDigest>("SHA1");
    case TMetaTagType::Hash_CRC32:
        return std::make_unique<Crc32Digest>();
    default:
        return nullptr;
    }
}

} // namespace

QString HashFile(const QString& filePath, TMetaTagType tag)
{
    std::unique_ptr<Digest> digest = makeDigest(tag);
    if (!digest)
        return QString();
    const int fd = open(filePath.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QString();
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kBlockSize]);
    for (;;) {
        const ssize_t count = read(fd, buffer.get(), kBlockSize);
        if (count <= 0)
            break;
        digest->update({buffer.get(), size_t(count)});
    }
    close(fd);
    return QString::fromLatin1(digest->finish().toHex());
}

QString THashReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions&)
{
    return HashFile(filePath, tag);
}
