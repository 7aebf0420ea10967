/*
 * Takes the three data files from memory to mended copies in a separate folder and reports what
 * happened to each. FixInto claims the folder first, then loads and mends, writes, and only then
 * prints and judges the copies, because the judging reads them back from disk. FixedCopy is what
 * passes between these steps; an unreadable file stays in the list with its reason, is skipped by
 * the writing and is reported at the end.
 */
#include "FixedCopies.h"

#include "Checker.h"
#include "LoadedData.h"
#include "NewFile.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace check {

namespace {

constexpr int kFaultsRemain = 1;
constexpr int kCannotReadOrWrite = 2;

FixedCopy CopyOf(const DataFileSource& source) {
    FixedCopy copy;
    copy.name = source.requestedName;
    copy.sourcePath = source.path;
    copy.readable = source.readable;
    copy.failure = source.failure;
    return copy;
}

// The folder for the copies: made when missing; an existing one must be an empty folder, so
// that no file of the user's ends up among copies, or is taken for one.
bool PrepareFolder(const std::filesystem::path& dir, std::string& failure) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(dir, error);
    if (std::filesystem::is_directory(status)) {
        if (!std::filesystem::is_empty(dir, error) || error) {
            failure = "is not empty: the fixed copies go into a new or empty folder";
            return false;
        }
        return true;
    }
    // A path whose status cannot be determined does not count as existing, so it falls through to
    // the creation below, which reports the real error. Only the last folder of the path is
    // created; a missing parent is a failure.
    if (std::filesystem::exists(status)) {
        failure = "exists and is not a folder";
        return false;
    }
    if (!std::filesystem::create_directory(dir, error)) {
        failure = "cannot create the folder: " + error.message();
        return false;
    }
    return true;
}

// A copy as written must read back as the copy, with nothing left to mend.
bool CopyIsFree(const FixedCopy& copy, const std::string& intoDir) {
    const auto loaded = LoadDataFiles(intoDir);
    for (const DataFileSource* pSource :
         {&loaded->runeNames, &loaded->runewords, &loaded->itemTypes}) {
        if (pSource->requestedName != copy.name)
            continue;
        if (!pSource->readable || pSource->text.Bytes() != copy.mended.bytes)
            return false;
        // Mending must be settled: a second pass over the same bytes, this time without a hint
        // from the other files, may find nothing to change and nothing to leave.
        const MendedText again = MendText(copy.mended.bytes);
        return again.changes.empty() && again.notMended.empty();
    }
    return false;
}

} // namespace

std::vector<FixedCopy> MendDataFiles(const std::string& dataDir) {
    // The loaded data lives only until this statement ends, so the copies must own what they keep
    // and not point into it.
    return MendDataFiles(*LoadDataFiles(dataDir));
}

std::vector<FixedCopy> MendDataFiles(const LoadedData& loaded) {
    const DataFileSource* sources[] = {&loaded.runeNames, &loaded.runewords, &loaded.itemTypes};
    std::vector<FixedCopy> copies;
    for (const DataFileSource* pSource : sources) {
        // The encoding hint comes from the other readable files only. If the runewords cannot be
        // read, the rune names are mended with the item types as their single hint.
        std::vector<const std::string*> others;
        for (const DataFileSource* pOther : sources) {
            if (pOther != pSource && pOther->readable)
                others.push_back(&pOther->text.Bytes());
        }
        FixedCopy copy = CopyOf(*pSource);
        if (copy.readable)
            copy.mended = MendText(pSource->text.Bytes(), EncodingOfTheOthers(others));
        copies.push_back(std::move(copy));
    }
    return copies;
}

bool WriteFixedCopies(const std::vector<FixedCopy>& copies, const std::string& intoDir,
                      std::string& failure) {
    for (const FixedCopy& copy : copies) {
        if (!copy.readable)
            continue;
        const std::string path = DataFilePath(intoDir, copy.name.c_str());
        // Copies written before a failure stay in the folder, so another run into the same folder
        // is refused by PrepareFolder as not empty.
        if (!WriteNewFile(CFile::HostPath(path), copy.mended.bytes, failure)) {
            failure.insert(0, path + ": ");
            return false;
        }
    }
    return true;
}

int FixInto(const std::string& intoDir, const std::string& dataDir, std::ostream& out,
            std::ostream& err) {
    std::string failure;
    if (!PrepareFolder(CFile::HostPath(intoDir), failure)) {
        err << "tavorin-check: " << intoDir << ": " << failure << '\n';
        return kCannotReadOrWrite;
    }
    const std::vector<FixedCopy> copies = MendDataFiles(dataDir);
    if (!WriteFixedCopies(copies, intoDir, failure)) {
        err << "tavorin-check: " << failure << '\n';
        return kCannotReadOrWrite;
    }
    // The status only gets worse. With a fault left in the first copy, an unreadable second file
    // and a faulty third, it goes 0, 1, 2 and stays 2, since CopyIsFree is asked only while it is
    // still 0.
    int status = 0;
    for (const FixedCopy& copy : copies) {
        if (!copy.readable) {
            out << copy.sourcePath << ": not copied: " << copy.failure << '\n';
            status = kCannotReadOrWrite;
            continue;
        }
        const std::string path = DataFilePath(intoDir, copy.name.c_str());
        // The paths differ when the file was found somewhere other than under the requested name
        // in dataDir; the user is then told which file was really used.
        if (copy.sourcePath != DataFilePath(dataDir, copy.name.c_str()))
            out << path << ": copied from " << copy.sourcePath << '\n';
        for (const std::string& change : copy.mended.changes)
            out << path << ": " << change << '\n';
        for (const std::string& reason : copy.mended.notMended)
            out << path << ": not fixed: " << reason << '\n';
        if (copy.mended.changes.empty() && copy.mended.notMended.empty())
            out << path << ": nothing to fix; copied as it is\n";
        if (status == 0 && !CopyIsFree(copy, intoDir))
            status = kFaultsRemain;
    }
    // What is left is for the user to decide: the copies checked as the program will read them.
    const Report report = CheckDataFiles(intoDir);
    // These findings do not change the status: a copy free of mendable faults still gives 0, even
    // if the check lists errors that only the user can settle.
    for (const Diagnostic& diagnostic : report.diagnostics)
        out << FormatDiagnostic(diagnostic) << '\n';
    out << report.Summary() << " in the copies\n";
    return status;
}

} // namespace check
