// Loading the three data files: the loaders as shipped against one system call per byte.

#include "RuneData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct DataSet {
    std::string runeNames, runewords, itemTypes;
};

DataSet SampleSet() {
    const std::string dir = TAVORIN_SAMPLE_DIR;
    return {dir + "/runenames.txt", dir + "/runewords.txt", dir + "/itemtypes.txt"};
}

// 168 records with long descriptions, written once to the temporary folder.
DataSet CapacitySet() {
    static const DataSet set = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("tavorin-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream names(dir / "runenames.txt", std::ios::binary);
        for (int i = 0; i < 33; ++i)
            names << "R" << i << "\r\n";
        std::ofstream words(dir / "runewords.txt", std::ios::binary);
        for (int k = 0; k < 168; ++k) {
            words << "Word " << k << "\r\nHelm/Weapons/Melee Weapons\r\n";
            for (int r = 0; r < 6; ++r)
                words << (r ? " " : "") << "R" << (k + r * 5) % 33;
            words << "\r\n";
            for (int line = 0; line < 6; ++line)
                words << std::string(200, static_cast<char>('a' + line)) << "\r\n";
            words << "\r\n";
        }
        std::ofstream items(dir / "itemtypes.txt", std::ios::binary);
        for (int i = 0; i < 6; ++i)
            items << "Guard " << i << "\r\n";
        items << "*\r\n";
        for (int i = 0; i < 7; ++i)
            items << (i % 6 + 1) << "Blade " << i << "\r\n";
        items << "*\r\n";
        for (int i = 0; i < 5; ++i)
            items << (i % 6 + 1) << "Bow " << i << "\r\n";
        return DataSet{(dir / "runenames.txt").string(), (dir / "runewords.txt").string(),
                       (dir / "itemtypes.txt").string()};
    }();
    return set;
}

void LoadBuffered(const DataSet& set) {
    CRuneData data(33, 168, 18);
    data.LoadRuneNames(set.runeNames);
    data.LoadRunewords(set.runewords);
    data.LoadItemTypes(set.itemTypes);
    benchmark::DoNotOptimize(data.FindRuneword("Word 167"));
}

// The straightforward way: the same byte rules, one read call to the system per byte.
void LoadOneSyscallPerByte(const DataSet& set) {
    CRuneData data(33, 168, 18);
    auto read = [&](const std::string& path, void (CRuneData::*reader)(CFile&)) {
        CFile file;
        if (file.Open(path, CFile::modeRead | CFile::osNoBuffer))
            (data.*reader)(file);
    };
    read(set.runeNames, &CRuneData::ReadRuneNames);
    read(set.runewords, &CRuneData::ReadRunewords);
    read(set.itemTypes, &CRuneData::ReadItemTypes);
    benchmark::DoNotOptimize(data.FindRuneword("Word 167"));
}

void BM_LoadSample(benchmark::State& state) {
    const DataSet set = SampleSet();
    for (auto _ : state)
        LoadBuffered(set);
}
void BM_LoadSampleOneSyscallPerByte(benchmark::State& state) {
    const DataSet set = SampleSet();
    for (auto _ : state)
        LoadOneSyscallPerByte(set);
}
void BM_LoadCapacity(benchmark::State& state) {
    const DataSet set = CapacitySet();
    for (auto _ : state)
        LoadBuffered(set);
}
void BM_LoadCapacityOneSyscallPerByte(benchmark::State& state) {
    const DataSet set = CapacitySet();
    for (auto _ : state)
        LoadOneSyscallPerByte(set);
}

BENCHMARK(BM_LoadSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSampleOneSyscallPerByte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCapacity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCapacityOneSyscallPerByte)->Unit(benchmark::kMicrosecond);

} // namespace
