#include "CFile.h"
#include "FaultInjection.h"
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

// Every line of the file, taken as the data readers take them: in one step where a line and its
// end are at hand, else in runs.
void TakeLines(CFile& file, std::vector<CString>& lines) {
    for (;;) {
        const std::string_view bytes = file.Buffered();
        if (const size_t nCR = bytes.find('\r');
            nCR != std::string_view::npos && nCR + 1 < bytes.size()) {
            lines.push_back(file.TakeBufferedText(nCR, nCR + 2));
            continue;
        }
        CString strLine;
        const bool bEnded = file.ReadUntil('\r', strLine);
        char ch = 0;
        if (bEnded)
            file.Read(&ch, 1);
        if (!bEnded && strLine.IsEmpty())
            return;
        lines.push_back(strLine);
    }
}

// Texts taken from the buffer, which they may share, keep their bytes whatever happens to the
// file and the buffer after: the next reads, a refill, a change to another text, the file
// closed, the caller's bytes overwritten.
TEST(CFile, TextsTakenFromTheBufferKeepTheirBytes) {
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        lines.push_back(
            std::string(static_cast<size_t>(i * 37 % 90), static_cast<char>('a' + i % 26)) +
            std::string("\0\xFF", 2) + std::to_string(i));
        bytes += lines.back() + "\r\n";
    }
    struct Case {
        const char* name;
        size_t nLines; // a small file is read whole at once, a large one in refills
        bool bInMemory;
    } const cases[] = {{"Small", 40, false}, {"Large", 5000, false}, {"InMemory", 5000, true}};
    TempDir dir;
    for (const Case& c : cases) {
        std::string fileBytes;
        for (size_t i = 0; i < c.nLines; ++i)
            fileBytes += lines[i] + "\r\n";
        const auto path = dir.Write(c.name, fileBytes);
        std::vector<CString> taken;
        {
            CFile file;
            if (c.bInMemory) {
                file.OpenBytes(fileBytes, c.name);
                EXPECT_EQ(file.BufferedToChange(), nullptr) << c.name;
            } else {
                ASSERT_TRUE(file.Open(path.string(), CFile::modeRead)) << c.name;
            }
            TakeLines(file, taken);
            file.Close();
        }
        fileBytes.assign(fileBytes.size(), '#');
        ASSERT_EQ(taken.size(), c.nLines) << c.name;
        const CString before = taken[3];
        taken[3] += taken[4];
        taken[4] += 'x';
        for (size_t i = 0; i < c.nLines; ++i) {
            const std::string expected =
                i == 3 ? lines[3] + lines[4] : (i == 4 ? lines[4] + "x" : lines[i]);
            ASSERT_EQ(taken[i].str(), expected) << c.name << " line " << i;
            ASSERT_EQ(taken[i].GetString()[expected.size()], '\0') << c.name << " line " << i;
        }
        EXPECT_EQ(before.str(), lines[3]) << c.name;
    }
}

// Bytes changed where they lie before they are taken are what the text holds; the bytes after
// it are still read as they are in the file.
TEST(CFile, BytesChangedInTheBufferAreTheTextTaken) {
    TempDir dir;
    const auto path =
        dir.Write("lines.txt", "first line of the file\r\nsecond line of the file\r\n");
    CFile file;
    ASSERT_TRUE(file.Open(path.string(), CFile::modeRead));
    EXPECT_EQ(file.BufferedToChange(), nullptr);
    char ch = 0;
    ASSERT_EQ(file.Read(&ch, 1), 1u);
    char* pBytes = file.BufferedToChange();
    ASSERT_NE(pBytes, nullptr);
    pBytes[0] = 'I';
    const CString strFirst = file.TakeBufferedText(21, 23);
    std::vector<CString> rest;
    TakeLines(file, rest);
    file.Close();
    EXPECT_EQ(strFirst, "Irst line of the file");
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0], "second line of the file");
}

// A read that fails after texts were taken from the first one leaves them as they were.
TEST(CFile, AFailedReadLeavesTheTextsTakenBefore) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 40; ++i)
        bytes += "a line long enough to be shared " + std::to_string(i) + "\r\n";
    const auto path = dir.Write("lines.txt", bytes);
    CFile file;
    ASSERT_TRUE(file.Open(path.string(), CFile::modeRead));
    const CReadFaultScope fault(path.string(), 200);
    std::vector<CString> taken;
    EXPECT_THROW(TakeLines(file, taken), CFileException);
    ASSERT_GE(taken.size(), 4u);
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(taken[i].str(), "a line long enough to be shared " + std::to_string(i)) << i;
}

} // namespace
