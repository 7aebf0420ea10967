// Loading the three data files: the loaders as shipped against one system call per byte.

#include "CapacityData.h"
#include "DataSet.h"
#include "RuneData.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// All three are strings, so a swapped initializer would still compile: keep the order names,
// runewords, item types.
struct FileSet {
    std::string runeNames, runewords, itemTypes;
};

FileSet SampleSet() {
    const std::string dir = TAVORIN_SAMPLE_DIR;
    return {dir + "/" + kRuneNamesFile, dir + "/" + kRunewordsFile, dir + "/" + kItemTypesFile};
}

// 168 records with long descriptions.
FileSet CapacitySet() {
    // With 200 characters and a line end each, the descriptions alone come to 168 * 6 * 202 =
    // 203,616 bytes.
    const auto dir = CapacityData("load", 200);
    return {(dir / kRuneNamesFile).string(), (dir / kRunewordsFile).string(),
            (dir / kItemTypesFile).string()};
}

void LoadBuffered(const FileSet& set) {
    // A new object for each load, so that nothing read before is reused; its construction and
    // destruction are part of the time.
    CRuneData data(kRuneCapacity, kRunewordCapacity, kItemTypeCapacity);
    data.LoadRuneNames(set.runeNames);
    data.LoadRunewords(set.runewords);
    data.LoadItemTypes(set.itemTypes);
    // The lookup uses the loaded data, and passing its result on keeps the compiler from dropping
    // it. The name is that of the last capacity record.
    benchmark::DoNotOptimize(data.FindRuneword("Word 167"));
}

// The straightforward way: the same byte rules, one read call to the system per byte.
void LoadOneSyscallPerByte(const FileSet& set) {
    CRuneData data(kRuneCapacity, kRunewordCapacity, kItemTypeCapacity);
    auto read = [&](const std::string& path, void (CRuneData::*reader)(CFile&)) {
        CFile file;
        // A file that does not open is skipped, leaving its part of the data unread.
        if (file.Open(path, CFile::modeRead | CFile::osNoBuffer))
            (data.*reader)(file);
    };
    read(set.runeNames, &CRuneData::ReadRuneNames);
    read(set.runewords, &CRuneData::ReadRunewords);
    read(set.itemTypes, &CRuneData::ReadItemTypes);
    benchmark::DoNotOptimize(data.FindRuneword("Word 167"));
}

// The floor: each file opened, read whole with one call and closed, its bytes left unparsed.
void ReadEachOnce(const FileSet& set, std::vector<char>& buffer) {
    // Pointers, since a list of the strings themselves would copy each path inside the timed work.
    for (const std::string* path : {&set.runeNames, &set.runewords, &set.itemTypes}) {
        const int fd = ::open(path->c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
}

void BM_LoadSample(benchmark::State& state) {
    const FileSet set = SampleSet();
    for (auto _ : state)
        LoadBuffered(set);
}
void BM_LoadSampleOneSyscallPerByte(benchmark::State& state) {
    const FileSet set = SampleSet();
    for (auto _ : state)
        LoadOneSyscallPerByte(set);
}
void BM_ReadSampleOnce(benchmark::State& state) {
    const FileSet set = SampleSet();
    // One buffer of 1 MiB, allocated before timing and overwritten by each file; a single read
    // takes no more than its size.
    std::vector<char> buffer(1 << 20);
    for (auto _ : state)
        ReadEachOnce(set, buffer);
}
void BM_LoadCapacity(benchmark::State& state) {
    // The files are written here, before the timed loop; the other capacity benchmark then finds
    // them under the same tag.
    const FileSet set = CapacitySet();
    for (auto _ : state)
        LoadBuffered(set);
}
void BM_LoadCapacityOneSyscallPerByte(benchmark::State& state) {
    const FileSet set = CapacitySet();
    for (auto _ : state)
        LoadOneSyscallPerByte(set);
}

// RatioMain.cpp looks up BM_LoadSample and BM_ReadSampleOnce by these names; after a rename on one
// side only, their ratio is silently left out.
BENCHMARK(BM_LoadSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSampleOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSampleOneSyscallPerByte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCapacity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCapacityOneSyscallPerByte)->Unit(benchmark::kMicrosecond);

} // namespace
