// A read error part-way through a data file: the platform's CFileException leaves the loader
// and the set-up, the window layer reports it, and the dialog goes on with what was set up.

#include "FaultFixture.h"
#include "FaultInjection.h"

#include <filesystem>

namespace {

using namespace testing_support;

struct FileCase {
    int nIndex; // loading order
    const char* pszName;
};

// nIndex is compared with positions in the flag arrays of the first test, so both must keep the
// same order.
const FileCase kFileCases[] = {{0, "runenames.txt"}, {1, "runewords.txt"}, {2, "itemtypes.txt"}};

// This spelling both arms the fault and appears in the expected message, so the two stay in step.
std::string ProgramPath(const char* pszName) {
    return std::string(".\\") + pszName;
}

std::string ReadErrorText(const char* pszName) {
    return "A read error occurred on '" + ProgramPath(pszName) + "': Input/output error.";
}

class ReadFault : public DialogFixture, public ::testing::WithParamInterface<FileCase> {
protected:
    void SetUp() override {
        for (const char* name : kDataFiles)
            dir.Write(name, SampleBytes(name));
    }
    // Half the size, rounded down. The test needs this point to lie after the file's first entry
    // and before the end of its last one.
    [[nodiscard]] ULONGLONG Middle() const {
        return std::filesystem::file_size(dir.path() / GetParam().pszName) / 2;
    }
};

TEST_P(ReadFault, InTheMiddleOfAFileIsReportedAndTheDialogGoesOn) {
    const FileCase& c = GetParam();
    {
        // The inner block limits the fault to the dialog's set-up; the checks below run with it
        // lifted.
        CReadFaultScope fault(ProgramPath(c.pszName), Middle());
        CreateDialogIn(dir.path());
    }
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, ReadErrorText(c.pszName));
    EXPECT_EQ(presenter.boxes[0].type, MB_ICONERROR);

    // The files before the broken one were read in full, the broken one up to the error and
    // the ones after it not at all; the set-up stopped there: no rows, rebuilding held off.
    const CRuneData* data = dlg.GetData();
    ASSERT_NE(data, nullptr);
    const auto sample = LoadData(SampleBytes("runenames.txt"), SampleBytes("runewords.txt"),
                                 SampleBytes("itemtypes.txt"));
    // Climbs while the next index is still found, so with runewords 0 to 4 it ends at 4, the last
    // one in the sample.
    int lastWord = 0;
    RunewordInfo probe;
    while (lastWord + 1 < CRuneDlg::kRunewordCount && sample->GetRuneword(lastWord + 1, &probe))
        ++lastWord;
    RunewordInfo firstInSample, lastInSample, firstRead, lastRead;
    sample->GetRuneword(0, &firstInSample);
    sample->GetRuneword(lastWord, &lastInSample);
    // The results are not looked at: a runeword that was never read shows up as a name unlike the
    // sample's.
    data->GetRuneword(0, &firstRead);
    data->GetRuneword(lastWord, &lastRead);
    const bool firstEntryRead[] = {data->GetRuneName(0) == sample->GetRuneName(0),
                                   firstRead.strName == firstInSample.strName,
                                   data->GetItemTypeName(0) == sample->GetItemTypeName(0)};
    const bool lastEntryRead[] = {data->GetRuneName(32) == sample->GetRuneName(32),
                                  lastRead.strName == lastInSample.strName,
                                  data->GetItemTypeName(17) == sample->GetItemTypeName(17)};
    // With the second file broken, the first entries are expected as read, read, not read, and the
    // last entries as read, not read, not read.
    for (int file = 0; file < 3; ++file) {
        EXPECT_EQ(firstEntryRead[file], file <= c.nIndex) << kDataFiles[file];
        EXPECT_EQ(lastEntryRead[file], file < c.nIndex) << kDataFiles[file];
    }
    EXPECT_EQ(Runes().GetItemCount(), 0);
    EXPECT_EQ(Items().GetItemCount(), 0);
    EXPECT_FALSE(dlg.IsRefreshEnabled());

    // This comes last because it ends the dialog. Rebuilding is off just before it and must be on
    // again once the controls have been used.
    ExpectSafeAfterFailedSetUp(dlg, presenter);
}

TEST_P(ReadFault, EndsTheWholeProgramCleanly) {
    const FileCase& c = GetParam();
    // The data files are opened by paths relative to the current directory, so it has to be the
    // fixture's before the program starts.
    CurrentDirScope cwdScope(dir.path());
    CReadFaultScope fault(ProgramPath(c.pszName), Middle());
    EXPECT_EQ(RunProgram(presenter), 0);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].caption, "tavorin");
    EXPECT_EQ(presenter.boxes[0].text, ReadErrorText(c.pszName));
    EXPECT_EQ(presenter.modalLoops, 1);
    EXPECT_EQ(presenter.unendedLoops, 0);
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachFile, ReadFault, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) {
                             // Test names may not contain a dot, so "runenames.txt" gives
                             // "runenames".
                             std::string name = info.param.pszName;
                             return name.substr(0, name.find('.'));
                         });

// Whatever byte the error hits, in whichever file, it costs one report and nothing else.
TEST(ReadFaultAnywhere, AtEveryByteOfEveryFileCostsOneReport) {
    TempDir dir;
    dir.WriteDataFiles(FixtureRuneNames(), FixtureRunewords(), FixtureItemTypes());
    CurrentDirScope cwd(dir.path());
    RecordingPresenter presenter;

    for (const char* name : kDataFiles) {
        const auto size = std::filesystem::file_size(dir.path() / name);
        for (ULONGLONG at = 0; at < size; ++at) {
            // The presenter outlives the passes, so its reports are cleared for each byte; the
            // dialog is new each time.
            presenter.boxes.clear();
            CRuneDlg dlg;
            {
                CReadFaultScope fault(ProgramPath(name), at);
                ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
            }
            // Used before the count is checked, so that a second report caused by a control would
            // be noticed too.
            UseEveryControl(dlg);
            ASSERT_EQ(presenter.boxes.size(), 1u) << name << " at byte " << at;
            ASSERT_EQ(presenter.boxes[0].text, ReadErrorText(name)) << name << " at " << at;
        }
    }
}

} // namespace
