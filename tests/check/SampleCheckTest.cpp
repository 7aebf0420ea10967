/*
 * Runs the data checker over the sample folder and expects no diagnostics and exit status 0; a
 * failure prints the formatted findings.
 */
#include "Checker.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckSampleData, ChecksClean) {
    const check::Report report = check::CheckDataFiles(testing_support::SampleDir().string());
    std::string listing;
    for (const auto& diagnostic : report.diagnostics)
        listing += check::FormatDiagnostic(diagnostic) + "\n";
    EXPECT_TRUE(report.diagnostics.empty()) << listing;
    EXPECT_EQ(report.ExitStatus(), 0);
}

} // namespace
