#include "LoadedData.h"

#include "DataFileNames.h"

namespace check {

namespace {

std::string ReadAllBytes(CFile& file) {
    std::string bytes;
    char buffer[64 * 1024];
    while (const UINT got = file.Read(buffer, sizeof buffer))
        bytes.append(buffer, got);
    return bytes;
}

std::string DescribeFailure(const CFileException& error) {
    return error.m_lOsError != 0 ? CFileException::OsErrorText(error.m_lOsError).str()
                                 : "unknown cause";
}

// Opens the file afresh for each reader, so each one starts at its first byte as the program's
// readers do. False, with the reason noted, when it cannot be opened or read.
template <typename Reader> bool ReadWith(DataFileSource& source, Reader&& reader) {
    CFile file;
    CFileException error(CFileException::none, "");
    if (!file.Open(source.path.c_str(), CFile::modeRead, &error)) {
        source.failure = "cannot open: " + DescribeFailure(error);
        return false;
    }
    try {
        reader(file);
    } catch (const CFileException& readError) {
        source.failure = "cannot read: " + DescribeFailure(readError);
        return false;
    }
    return true;
}

template <typename ProgramReader, typename LayoutReader>
void Load(DataFileSource& source, const std::string& dir, const char* fileName,
          ProgramReader&& programReader, LayoutReader&& layoutReader) {
    // The program finds a file whose name differs in letter case; name the file really read.
    const std::string requested = DataFilePath(dir, fileName);
    source.requestedName = fileName;
    source.nameMatch = MatchFileNameCase(CFile::HostPath(requested));
    source.path = source.nameMatch.bExact ? requested : source.nameMatch.path;
    source.readable =
        ReadWith(source, [&](CFile& file) { source.text = SourceText(ReadAllBytes(file)); }) &&
        ReadWith(source, programReader) && ReadWith(source, layoutReader);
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
        [&](CFile& file) { d.runeNamesLayout = LayOutRuneNames(file); });

    Load(
        d.runewords, dir, kRunewordsFile, [&](CFile& file) { d.data.ReadRunewords(file); },
        [&](CFile& file) { d.runewordsLayout = LayOutRunewords(file, kRunewordCount); });

    Load(
        d.itemTypes, dir, kItemTypesFile, [&](CFile& file) { d.data.ReadItemTypes(file); },
        [&](CFile& file) { d.itemTypesLayout = LayOutItemTypes(file, kItemTypeCount); });
    return loaded;
}

} // namespace check
