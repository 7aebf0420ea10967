/*
 * Runs the checker in-process through check::RunCheck and pins down its exit status, its output
 * lines and what goes to standard error. The table-driven cases write a DataFiles set into a
 * temporary folder, run it through RunIn, which puts the real path in place of "DIR", and compare
 * the output line by line. The remaining tests cover what a table row cannot express: a changed
 * current directory, the help text, refused arguments and a folder whose name begins with a dash.
 */
#include "CommandLine.h"
#include "CheckFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace check_fixture;

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Takes the arguments by value, so the substitution never touches the caller's table. Only an
// argument that is exactly "DIR" is replaced; text that merely contains it passes through.
RunResult RunIn(const testing_support::TempDir& dir, std::vector<std::string> args) {
    for (std::string& arg : args) {
        if (arg == "DIR")
            arg = dir.path().string();
    }
    std::ostringstream out, err;
    const int status = check::RunCheck(args, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line end, so "a\nb\n" gives two entries, with no empty third, and empty
    // text gives none. A missing final line end therefore goes unnoticed here.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The checker names files in the host's form, which on Windows has '\\' between folders.
std::string WithSlashes(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return path;
}

struct ExitCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest demands.
    const char* title;
    DataFiles files;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> out; // every line of standard output, "DIR" standing for the folder
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.title; }
};

class CheckExitStatus : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CheckExitStatus, PrintsDiagnosticsThenTheSummary) {
    const ExitCase& c = GetParam();
    testing_support::TempDir dir;
    c.files.WriteTo(dir);
    const RunResult run = RunIn(dir, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Stops the test on a mismatch, because the loop below indexes c.out by the positions of the
    // printed lines.
    ASSERT_EQ(lines.size(), c.out.size()) << run.out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string want = c.out[i];
        // Only a leading "DIR" is replaced: "DIR/runewords.txt:3: warning: " becomes the temporary
        // path followed by "/runewords.txt:3: warning: ". The result is compared as a prefix, so a
        // row may leave out the tail of a message, but an unexpected tail also passes.
        if (want.starts_with("DIR"))
            want.replace(0, 3, dir.path().string());
        EXPECT_TRUE(WithSlashes(lines[i]).starts_with(WithSlashes(want)))
            << lines[i] << "\nwanted " << want;
    }
}

const std::string kBadRune = Replace(Runewords(), "Dern Alm Tib\r\n", "Dern Zod Tib\r\n");
const std::string kTrailingSpace = Replace(Runewords(), "Dern Alm Tib\r\n", "Dern Alm Tib \r\n");

// Status 2 for an unreadable file outranks status 1 for errors: the row with both a bad rune and
// no item types expects 2. Quiet mode drops the diagnostics but still counts them, so a missing
// file gives "1 error, 0 warnings" and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckExitStatus,
    ::testing::Values(
        ExitCase{"cleanFilesExitZero", {}, {"DIR"}, 0, {"0 errors, 0 warnings"}},
        ExitCase{"warningsAloneExitZero",
                 {.runewords = kTrailingSpace},
                 {"DIR"},
                 0,
                 {"DIR/runewords.txt:3: warning: ", "0 errors, 1 warning"}},
        ExitCase{"errorsExitOne",
                 {.runewords = kBadRune},
                 {"DIR"},
                 1,
                 {"DIR/runewords.txt:3: error: 'Zod'", "1 error, 0 warnings"}},
        ExitCase{"quietPrintsOnlyTheSummary",
                 {.runewords = kBadRune},
                 {"--quiet", "DIR"},
                 1,
                 {"1 error, 0 warnings"}},
        ExitCase{"shortQuiet", {.runewords = kBadRune}, {"-q", "DIR"}, 1, {"1 error, 0 warnings"}},
        // The other files are still checked when one cannot be read.
        ExitCase{"unreadableFileExitsTwo",
                 {.runewords = kBadRune, .itemTypes = std::nullopt},
                 {"DIR"},
                 2,
                 {"DIR/runewords.txt:3: error: 'Zod'", "DIR/itemtypes.txt:1: error: cannot open",
                  "2 errors, 0 warnings"}},
        ExitCase{"quietUnreadableStillExitsTwo",
                 {.runeNames = std::nullopt},
                 {"-q", "DIR"},
                 2,
                 {"1 error, 0 warnings"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(CheckCommandLine, WithoutDirChecksTheCurrentDirectoryAndNamesBareFiles) {
    testing_support::TempDir dir;
    DataFiles{.runewords = kBadRune}.WriteTo(dir);
    // Declared after dir, so it is destroyed first, before the folder it points at.
    const testing_support::CurrentDirScope cwd(dir.path());
    std::ostringstream out, err;
    EXPECT_EQ(check::RunCheck({}, out, err), 1);
    EXPECT_TRUE(out.str().starts_with("runewords.txt:3: error: ")) << out.str();
}

TEST(CheckCommandLine, HelpExplainsAndChecksNothing) {
    // The folder holds no data files, so a run that went on to check it would print "cannot open",
    // which is searched for below.
    testing_support::TempDir empty;
    for (const char* option : {"--help", "-h"}) {
        const RunResult run = RunIn(empty, {option, "DIR"});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_TRUE(run.out.starts_with("Usage: tavorin-check [OPTIONS] [DIR]")) << run.out;
        EXPECT_NE(run.out.find("--quiet"), std::string::npos);
        EXPECT_EQ(run.out.find("cannot open"), std::string::npos);
    }
}

TEST(CheckCommandLine, WrongArgumentsAreUsageErrorsOnStandardError) {
    testing_support::TempDir dir;
    DataFiles{}.WriteTo(dir);
    // The files are sound, so status 2 can only come from the arguments: an unknown option, an
    // option after DIR, a second DIR, and --fix-into without its folder. Each row needs at least
    // two arguments, because the failure message reads args[0] and args[1].
    for (const auto& args : std::vector<std::vector<std::string>>{{"--frobnicate", "DIR"},
                                                                  {"DIR", "--quiet"},
                                                                  {"DIR", "DIR"},
                                                                  {"--quiet", "--fix-into"}}) {
        const RunResult run = RunIn(dir, args);
        EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    }
}

TEST(CheckCommandLine, DoubleDashLetsDirBeginWithADash) {
    testing_support::TempDir parent;
    const auto dir = parent.path() / "-data";
    std::filesystem::create_directory(dir);
    const testing_support::CurrentDirScope cwd(parent.path());
    // All three files are needed, since a missing one would give status 2 instead of 0.
    for (const char* name : {"runenames.txt", "runewords.txt", "itemtypes.txt"})
        std::filesystem::copy_file(testing_support::SampleDir() / name, dir / name);
    std::ostringstream out, err;
    EXPECT_EQ(check::RunCheck({"--", "-data"}, out, err), 0) << out.str() << err.str();
}

} // namespace
