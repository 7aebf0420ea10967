// Loading the three data files: the loaders as shipped against one system call per byte.

#include "CapacityData.h"
#include "RuneData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct DataSet {
    std::string runeNames, runewords, itemTypes;
};

DataSet SampleSet() {
    const std::string dir = TAVORIN_SAMPLE_DIR;
    return {dir + "/runenames.txt", dir + "/runewords.txt", dir + "/itemtypes.txt"};
}

// 168 records with long descriptions.
DataSet CapacitySet() {
    const auto dir = CapacityData("load", 200);
    return {(dir / "runenames.txt").string(), (dir / "runewords.txt").string(),
            (dir / "itemtypes.txt").string()};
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
