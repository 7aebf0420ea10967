#include "LoadedData.h"

#include "AllowedItems.h"
#include "DataFileNames.h"

namespace check {

namespace {

// Read to the end, whatever size the file gave when opened: a file that grows, shrinks or has
// no size (a /proc file) ends where its reads end. The size only reserves room, so that a large
// file is held once and not in a buffer that grew by doubling.
std::string ReadAllBytes(CFile& file) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(file.GetLength()));
    char buffer[64 * 1024];
    while (const UINT got = file.Read(buffer, sizeof buffer))
        bytes.append(buffer, got);
    return bytes;
}

std::string DescribeFailure(const CFileException& error) {
    return error.m_lOsError != 0 ? std::string(CFileException::OsErrorText(error.m_lOsError).str())
                                 : "unknown cause";
}

// Takes the file's bytes once; false, with the reason noted, when it cannot be opened or read.
bool ReadSnapshot(DataFileSource& source) {
    CFile file;
    CFileException error(CFileException::none, "");
    if (!file.Open(source.path.c_str(), CFile::modeRead, &error)) {
        source.failure = "cannot open: " + DescribeFailure(error);
        return false;
    }
    try {
        source.text = SourceText(ReadAllBytes(file));
    } catch (const CFileException& readError) {
        source.failure = "cannot read: " + DescribeFailure(readError);
        return false;
    }
    return true;
}

// The program's reader and the layout read the same snapshot, each from its first byte as the
// program's readers do, so that they agree however the file changes on disk.
template <typename Reader> void ReadWith(const DataFileSource& source, Reader&& reader) {
    CFile file;
    file.OpenBytes(source.text.Bytes(), source.path.c_str());
    reader(file, std::string_view(source.text.Bytes()));
}

template <typename ProgramReader, typename LayoutReader>
void Load(DataFileSource& source, const std::string& dir, const char* fileName,
          ProgramReader&& programReader, LayoutReader&& layoutReader) {
    // The program finds a file whose name differs in letter case; name the file really read.
    const std::string requested = DataFilePath(dir, fileName);
    source.requestedName = fileName;
    source.nameMatch = MatchFileNameCase(CFile::HostPath(requested));
    source.path = source.nameMatch.bExact ? requested : source.nameMatch.path;
    source.readable = ReadSnapshot(source);
    if (!source.readable)
        return;
    ReadWith(source, [&](CFile& file, std::string_view) { programReader(file); });
    ReadWith(source, layoutReader);
}

std::vector<std::string_view> RuneNameViews(const CRuneData& data) {
    std::vector<std::string_view> names;
    names.reserve(static_cast<size_t>(std::max(0, data.GetRuneCount())));
    for (int i = 0; i < data.GetRuneCount(); ++i)
        names.push_back(data.GetRuneNameView(i));
    return names;
}

std::vector<std::string_view> ItemNameViews(const CRuneData& data) {
    std::vector<std::string_view> names(std::begin(allowed_items::kKeywordTexts),
                                        std::end(allowed_items::kKeywordTexts));
    for (int i = 0; i < data.GetItemTypeCount(); ++i) {
        if (const ItemTypeInfo* pInfo = data.GetItemTypeRecord(i))
            names.push_back(pInfo->strName.str());
    }
    return names;
}

} // namespace

LoadedData::LoadedData() : data(kRuneCount, kRunewordCount, kItemTypeCount) {}

std::string DataFilePath(const std::string& dir, const char* fileName) {
    if (dir.empty())
        return fileName;
    const char last = dir.back();
    return dir + (last == '/' || last == '\\' ? "" : "/") + fileName;
}

std::unique_ptr<LoadedData> LoadDataFiles(const std::string& dir) {
    auto loaded = std::make_unique<LoadedData>();
    LoadedData& d = *loaded;

    Load(
        d.runeNames, dir, kRuneNamesFile, [&](CFile& file) { d.data.ReadRuneNames(file); },
        [&](CFile& file, std::string_view bytes) {
            d.runeNamesLayout = LayOutRuneNames(file, bytes, kRuneCount);
        });

    Load(
        d.runewords, dir, kRunewordsFile, [&](CFile& file) { d.data.ReadRunewords(file); },
        [&](CFile& file, std::string_view bytes) {
            d.runewordsLayout = LayOutRunewords(file, bytes, kRunewordCount);
        });

    Load(
        d.itemTypes, dir, kItemTypesFile, [&](CFile& file) { d.data.ReadItemTypes(file); },
        [&](CFile& file, std::string_view bytes) {
            d.itemTypesLayout = LayOutItemTypes(file, bytes, kItemTypeCount);
        });

    d.runeNameCandidates = NearMissCandidates(RuneNameViews(d.data));
    d.itemNameCandidates = NearMissCandidates(ItemNameViews(d.data));
    return loaded;
}

} // namespace check
