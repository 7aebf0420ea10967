#include "FileNameCase.h"
#include "CFile.h"
#include "NonRegularFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Where names are exact the layer finds a file whatever its letter case; on Windows the
// system's own rule does (WindowsFileTest.cpp).
#ifndef _WIN32

using testing_support::CurrentDirScope;
using testing_support::TempDir;

enum class Entry { File, Folder, NoRegularFile };

struct FolderCase {
    const char* title;
    // What the folder holds; each file's contents are its own name.
    std::vector<std::pair<std::string, Entry>> entries;
    // What is read for ".\runewords.txt", or "" when nothing opens.
    std::string opened;
    std::vector<std::string> candidates;
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.title; }
};

void Fill(const TempDir& dir, const FolderCase& c) {
    for (const auto& [name, kind] : c.entries) {
        const auto path = dir.path() / name;
        switch (kind) {
        case Entry::File:
            dir.Write(name, name);
            break;
        case Entry::Folder:
            std::filesystem::create_directory(path);
            break;
        case Entry::NoRegularFile:
            ASSERT_TRUE(testing_support::MakeNonRegularFile(path));
            break;
        }
    }
}

std::string ReadAll(CFile& file) {
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    return bytes;
}

class FileNameCaseRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FileNameCaseRule, OpensTheFileTheRuleNames) {
    const FolderCase& c = GetParam();
    TempDir dir;
    Fill(dir, c);
    const CurrentDirScope cwd(dir.path());

    CFile file;
    CFileException error(CFileException::none, "");
    const BOOL opened = file.Open(".\\runewords.txt", CFile::modeRead, &error);
    ASSERT_EQ(opened != FALSE, !c.opened.empty());
    if (opened) {
        EXPECT_EQ(ReadAll(file), c.opened);
        // The path stays the one the program gave, for its messages.
        EXPECT_EQ(file.GetFilePath(), CString(".\\runewords.txt"));
    } else {
        EXPECT_EQ(error.m_strFileName, CString(".\\runewords.txt"));
    }
    EXPECT_EQ(MatchFileNameCase("./runewords.txt").candidates, c.candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FileNameCaseRule,
    ::testing::Values(
        FolderCase{
            "exactName", {{"runewords.txt", Entry::File}}, "runewords.txt", {"runewords.txt"}},
        FolderCase{
            "otherCase", {{"RUNEWORDS.TXT", Entry::File}}, "RUNEWORDS.TXT", {"RUNEWORDS.TXT"}},
        FolderCase{
            "mixedCase", {{"RuneWords.Txt", Entry::File}}, "RuneWords.Txt", {"RuneWords.Txt"}},
        // Byte order puts capitals first.
        FolderCase{"twoCandidatesTakeTheFirstInByteOrder",
                   {{"runeWords.txt", Entry::File}, {"RuneWords.txt", Entry::File}},
                   "RuneWords.txt",
                   {"RuneWords.txt", "runeWords.txt"}},
        FolderCase{"theExactNameWinsOverOthers",
                   {{"RUNEWORDS.TXT", Entry::File}, {"runewords.txt", Entry::File}},
                   "runewords.txt",
                   {"RUNEWORDS.TXT", "runewords.txt"}},
        FolderCase{"aFolderWithTheNameIsNoFile", {{"RuneWords.txt", Entry::Folder}}, "", {}},
        FolderCase{"aFifoOrDeviceIsNoFile", {{"RUNEWORDS.txt", Entry::NoRegularFile}}, "", {}},
        FolderCase{"aFolderDoesNotHideAFile",
                   {{"RuneWords.txt", Entry::Folder}, {"runeWORDS.txt", Entry::File}},
                   "runeWORDS.txt",
                   {"runeWORDS.txt"}},
        // The exact name is a folder: it is what is named, and it does not open, as before.
        FolderCase{"anExactFolderIsNotReplaced",
                   {{"runewords.txt", Entry::Folder}, {"RUNEWORDS.TXT", Entry::File}},
                   "",
                   {"RUNEWORDS.TXT"}},
        FolderCase{"noSuchFile", {{"itemtypes.txt", Entry::File}}, "", {}}),
    [](const auto& info) { return std::string(info.param.title); });
#endif

TEST(FileNameCase, ComparesOnlyAsciiLettersWithoutCase) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("RuneNames.TXT", "runenames.txt"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("runenames.txt", "runenames.tx"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC3\x84", "\xC3\xA4")); // A and a with diaeresis
    EXPECT_FALSE(EqualsIgnoringAsciiCase("[", "{"));
}

} // namespace
