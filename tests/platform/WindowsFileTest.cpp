// What files do on Windows: the system's own letter-case rule and no sharing while we read.

#include "CFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

using testing_support::CurrentDirScope;
using testing_support::TempDir;

// The paths differ in slash, in folder prefix and in case. Each opens the same file, yet
// GetFilePath gives back the spelling that was passed in.
TEST(WindowsFile, NamesIgnoreLetterCaseAsTheSystemDoes) {
    TempDir dir;
    dir.Write("RuneWords.TXT", "x");
    // Declared after dir and so destroyed before it; Windows does not remove a folder that is a
    // process's current one.
    const CurrentDirScope cwd(dir.path());
    for (const char* path : {".\\runewords.txt", "./RUNEWORDS.txt", "runewords.TXT"}) {
        CFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeRead, nullptr)) << path;
        EXPECT_EQ(file.GetFilePath(), CString(path));
    }
}

// Even a second open for reading is refused while the first lasts.
TEST(WindowsFile, AFileHeldOpenDoesNotOpenAgainAndSaysWhy) {
    TempDir dir;
    dir.Write("runenames.txt", "Dern\r\n");
    const CurrentDirScope cwd(dir.path());

    CFile holder;
    ASSERT_TRUE(holder.Open(".\\runenames.txt", CFile::modeRead, nullptr));
    CFile second;
    // Starts as none, so the cause checked below can only have come from Open.
    CFileException error(CFileException::none, "");
    EXPECT_FALSE(second.Open(".\\runenames.txt", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_EQ(error.GetErrorMessage(),
              CString("A read error occurred on '.\\runenames.txt': The file is in use by another "
                      "program."));

    // The same object then opens the same path, which shows that the holder alone was in the way.
    holder.Close();
    EXPECT_TRUE(second.Open(".\\runenames.txt", CFile::modeRead, nullptr));
}

// Windows answers an attempt to open a folder as a file with access denied, not with file not
// found.
TEST(WindowsFile, AFolderIsNoFile) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "runewords.txt");
    const CurrentDirScope cwd(dir.path());
    CFile file;
    CFileException error(CFileException::none, "");
    EXPECT_FALSE(file.Open(".\\runewords.txt", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

} // namespace
