// The checker pointed at a hostile folder: it ends, by what it reads, with findings a terminal
// can show and the exit status they call for.

#include "CommandLine.h"
#include "HostileFolders.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using namespace testing_support;

// A line of output: the file it begins with, and words it holds.
struct Line {
    const char* file;
    const char* words;
};

struct Seen {
    int status;
    std::vector<Line> lines; // in this order, among others
};

// What a user sees for each hostile folder.
const std::map<std::string, Seen> kSeen = {
    {"longName",
     {1,
      {{"runenames.txt:1:", "error: the program reads 1 line of rune names, but 33 are needed"},
       {"runewords.txt:3:", "the first rune 'Ost' of runeword 'Lantern Thief' names no rune"}}}},
    {"longLines",
     {1,
      {{"runewords.txt:2:", "warning: 'IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII...' in the "
                            "allowed items of runeword 'NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"
                            "...' names no item type"},
       {"runewords.txt:1219:", "error: the program reads at most 168 runewords"}}}},
    {"manyEmptyLines",
     {1,
      {{"runenames.txt:1:", "error: rune 1 has an empty name"},
       {"runenames.txt:33:", "error: rune 33 has an empty name"}}}},
    {"folderInAFilesPlace", {2, {{"itemtypes.txt", "error: cannot open: Is a directory"}}}},
    {"shrunkSinceOpened", {1, {{"runewords.txt:1:", "error: "}}}},
    {"procLink", {1, {{"runewords.txt:1:", "error: "}}}},
    {"fifo", {2, {{"runenames.txt", "error: cannot open: "}}}},
};

class HostileFolderCheck : public ::testing::TestWithParam<HostileFolder> {};

TEST_P(HostileFolderCheck, EndsWithFindingsATerminalCanShow) {
    const HostileFolder& c = GetParam();
    TempDir dir;
    if (!MakeHostileFolder(dir, c))
        GTEST_SKIP() << "this system cannot make " << c.title;
    const CurrentDirScope cwd(dir.path());
    std::ostringstream out, err;
    const int status = check::RunCheck({}, out, err);

    const Seen& seen = kSeen.at(c.title);
    EXPECT_EQ(status, seen.status) << out.str().substr(0, 4000);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);) {
        // A name as long as its file is quoted by its first letters.
        EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
        printed.push_back(line);
    }
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(printed.back().ends_with(" warnings") || printed.back().ends_with(" warning"))
        << printed.back();
    auto next = printed.begin();
    for (const Line& want : seen.lines) {
        next = std::find_if(next, printed.end(), [&](const std::string& line) {
            return line.starts_with(want.file) && line.find(want.words) != std::string::npos;
        });
        EXPECT_NE(next, printed.end())
            << "no line " << want.file << " ... " << want.words << "\nin:\n"
            << out.str().substr(0, 4000);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileFolderCheck, ::testing::ValuesIn(HostileFolders()),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
