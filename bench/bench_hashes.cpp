// The three hash tags over one large file in memory (/dev/shm), beside the libraries' own
// speed on the same file: the openssl and coreutils tools, and a bare libdeflate loop.
//   bench_hashes [--benchmark_...]   (MORVANE_BENCH_HASH_FILE overrides the file; 1 GiB)
#include "metatags/Hashes.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kFileSize = qint64(1) << 30;

std::string benchFilePath()
{
    const char* path = std::getenv("MORVANE_BENCH_HASH_FILE");
    return path ? path : "/dev/shm/morvane-bench-hashes.bin";
}

// A gigabyte of memory is not left behind when the run made the file.
struct RemoveAtExit
{
    std::string path;
    ~RemoveAtExit()
    {
        if (!path.empty())
            unlink(path.c_str());
    }
};

// Made once per run with random bytes, so no algorithm meets a lucky pattern.
const std::string& benchFile()
{
    static RemoveAtExit made;
    static const std::string path = [] {
        const std::string file = benchFilePath();
        struct stat st
        {
        };
        if (stat(file.c_str(), &st) == 0 && st.st_size == kFileSize)
            return file;
        made.path = file;
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            std::abort();
        std::mt19937_64 random(42);
        std::vector<uint64_t> block(1 << 17);
        for (qint64 written = 0; written < kFileSize; written += qint64(block.size() * 8)) {
            for (uint64_t& word : block)
                word = random();
            if (write(fd, block.data(), block.size() * 8) != ssize_t(block.size() * 8))
                std::abort();
        }
        close(fd);
        return file;
    }();
    return path;
}

void hashTag(benchmark::State& state, TMetaTagType tag)
{
    const QString path = QString::fromStdString(benchFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(HashFile(path, tag));
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_HashFile_MD5(benchmark::State& state) { hashTag(state, TMetaTagType::Hash_MD5); }
void BM_HashFile_SHA1(benchmark::State& state) { hashTag(state, TMetaTagType::Hash_SHA1); }
void BM_HashFile_CRC32(benchmark::State& state) { hashTag(state, TMetaTagType::Hash_CRC32); }

// The library on its own: read(2) into one buffer and checksum it, nothing else.
void BM_BareLibdeflateCrc32(benchmark::State& state)
{
    const std::string& path = benchFile();
    const size_t blockSize = size_t(state.range(0));
    std::unique_ptr<char[]> buffer(new char[blockSize]);
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        uint32_t crc = 0;
        for (ssize_t n; (n = read(fd, buffer.get(), blockSize)) > 0;)
            crc = libdeflate_crc32(crc, buffer.get(), size_t(n));
        close(fd);
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void runTool(benchmark::State& state, const char* command)
{
    const std::string line = std::string(command) + " '" + benchFile() + "' > /dev/null";
    for (auto _ : state) {
        if (std::system(line.c_str()) != 0) {
            state.SkipWithError(command);
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_Tool_OpensslMd5(benchmark::State& state) { runTool(state, "openssl dgst -md5"); }
void BM_Tool_OpensslSha1(benchmark::State& state) { runTool(state, "openssl dgst -sha1"); }
void BM_Tool_Md5sum(benchmark::State& state) { runTool(state, "md5sum"); }
void BM_Tool_Sha1sum(benchmark::State& state) { runTool(state, "sha1sum"); }

} // namespace

BENCHMARK(BM_HashFile_MD5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tool_OpensslMd5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tool_Md5sum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HashFile_SHA1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tool_OpensslSha1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tool_Sha1sum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HashFile_CRC32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareLibdeflateCrc32)->Arg(1 << 16)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
