#include "CFile.h"
#include "NonRegularFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::CurrentDirScope;
using testing_support::TempDir;

TEST(CFile, OpensOnlyExistingRegularFiles) {
    TempDir dir;
    dir.Write("present.txt", "x");
    std::filesystem::create_directory(dir.path() / "folder");
#ifndef _WIN32
    ASSERT_TRUE(testing_support::MakeNonRegularFile(dir.path() / "pipe"));
#endif
    const CurrentDirScope cwd(dir.path());

    struct Case {
        const char* path;
        BOOL opens;
    } const cases[] = {
        {".\\present.txt", TRUE},
        {"./present.txt", TRUE},
        {"present.txt", TRUE},
        {".\\missing.txt", FALSE},
        {".\\folder", FALSE},
#ifndef _WIN32
        {".\\pipe", FALSE},
#endif
        {"", FALSE},
    };
    for (const Case& c : cases) {
        CFile file;
        EXPECT_EQ(file.Open(c.path, CFile::modeRead, nullptr), c.opens) << c.path;
    }

    CFile file;
    CFileException error(CFileException::none, "");
    EXPECT_FALSE(file.Open(CString(std::string("present.txt\0x", 13)), CFile::modeRead, &error));
    EXPECT_FALSE(file.Open(".\\missing.txt", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

TEST(CFile, PositionCountsTheBytesTakenWhateverTheBuffering) {
    TempDir dir;
    std::string bytes(200'000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    const auto path = dir.Write("data.bin", bytes);

    for (const UINT flags : {UINT(CFile::modeRead), UINT(CFile::modeRead | CFile::osNoBuffer)}) {
        CFile file;
        ASSERT_TRUE(file.Open(path.string(), flags));
        EXPECT_EQ(file.GetLength(), bytes.size());
        std::string read;
        char ch = 0;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(file.Read(&ch, 1), 1u);
            read += ch;
        }
        EXPECT_EQ(file.GetPosition(), 1000u);
        std::string rest(bytes.size(), '\0');
        const UINT got = file.Read(rest.data(), static_cast<UINT>(rest.size()));
        read.append(rest.data(), got);
        EXPECT_EQ(read, bytes);
        EXPECT_EQ(file.GetPosition(), file.GetLength());
        EXPECT_EQ(file.Read(&ch, 1), 0u);
        file.Close();
    }
}

// Runs up to a stop byte give what byte-by-byte reading gives, buffered or not, across the
// buffer's refills, with NUL bytes, an empty run and a file that ends before the stop.
TEST(CFile, ReadUntilTakesWhatOneByteReadsTake) {
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"StopInTheMiddle", "abc\rdef"},
        {"StopFirst", "\rrest"},
        {"NoStop", "no stop at all"},
        {"EmptyFile", ""},
        {"NulBytes", std::string("a\0b\r\0", 5)},
        {"RunsAcrossRefills", std::string(150'000, 'x') + "\r" + std::string(70'000, 'y')},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const auto path = dir.Write(c.name, c.bytes);
        for (const UINT flags :
             {UINT(CFile::modeRead), UINT(CFile::modeRead | CFile::osNoBuffer)}) {
            // The yardstick: one byte at a time.
            std::vector<std::pair<std::string, bool>> expected;
            CFile bytewise;
            ASSERT_TRUE(bytewise.Open(path.string(), flags));
            for (bool more = true; more;) {
                std::string run;
                char ch = 0;
                bool stopped = false;
                while (bytewise.Read(&ch, 1) == 1) {
                    if (ch == '\r') {
                        stopped = true;
                        break;
                    }
                    run += ch;
                }
                expected.emplace_back(run, stopped);
                more = stopped;
            }
            // Closed first: on Windows a file is opened without sharing.
            bytewise.Close();

            CFile file;
            ASSERT_TRUE(file.Open(path.string(), flags));
            for (const auto& [run, stopped] : expected) {
                CString text = "kept:";
                EXPECT_EQ(file.ReadUntil('\r', text), stopped) << c.name;
                EXPECT_EQ(text.str(), "kept:" + run) << c.name;
            }
            EXPECT_EQ(file.GetPosition(), file.GetLength()) << c.name;
        }
    }
}

} // namespace
