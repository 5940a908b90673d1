#pragma once

// The format readers take a path, so each input is written to one file that the fuzz
// process keeps for its lifetime; the extension picks the reader's way through the file.
// Seed each target with the sample files of its format, for example
//   build-fuzz/fuzz/fuzz_exif -max_len=65536 work/ ../shared/corpus/jpeg ../shared/corpus/tiff

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

class ReaderFuzzFile
{
public:
    explicit ReaderFuzzFile(const char* extension)
    {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern =
            std::string(folder && *folder ? folder : "/tmp") + "/morvane-fuzz-XXXXXX" + extension;
        m_fd = mkstemps(pattern.data(), int(std::char_traits<char>::length(extension)));
        if (m_fd < 0)
            std::abort();
        m_path = QString::fromLocal8Bit(pattern.c_str());
        m_raw = pattern;
    }

    ~ReaderFuzzFile() { unlink(m_raw.c_str()); }
    ReaderFuzzFile(const ReaderFuzzFile&) = delete;
    ReaderFuzzFile& operator=(const ReaderFuzzFile&) = delete;

    /// The file now holds exactly these bytes.
    const QString& write(const uint8_t* data, size_t size)
    {
        if (ftruncate(m_fd, 0) != 0 || pwrite(m_fd, data, size, 0) != ssize_t(size))
            std::abort();
        return m_path;
    }

private:
    int m_fd = -1;
    std::string m_raw;
    QString m_path;
};

/// Qt's image readers find their plugins through the application object.
inline void EnsureFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}
