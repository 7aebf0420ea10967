/*
 * Collects findings and turns them into output lines, a summary and an exit status. A
 * DiagnosticList stamps its file name on each finding and hands out a sorted copy, which the
 * checker appends to a Report. The Report counts severities afresh on each call, so its results
 * follow whatever the vector holds at that moment.
 */
#include "Diagnostic.h"

#include <algorithm>

namespace check {

namespace {

std::string CountOf(int count, const char* singular, const char* plural) {
    // Only 1 takes the singular, so an empty report reads "0 errors, 0 warnings".
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

int CountSeverity(const std::vector<Diagnostic>& diagnostics, Severity severity) {
    return static_cast<int>(
        std::count_if(diagnostics.begin(), diagnostics.end(),
                      [&](const Diagnostic& d) { return d.severity == severity; }));
}

} // namespace

std::string FormatDiagnostic(const Diagnostic& diagnostic) {
    std::string text = diagnostic.file;
    text += ':';
    text += std::to_string(std::max(diagnostic.line, 1));
    text += diagnostic.severity == Severity::Error ? ": error: " : ": warning: ";
    text += diagnostic.message;
    return text;
}

int Report::ErrorCount() const {
    return CountSeverity(diagnostics, Severity::Error);
}

int Report::WarningCount() const {
    return CountSeverity(diagnostics, Severity::Warning);
}

std::string Report::Summary() const {
    return CountOf(ErrorCount(), "error", "errors") + ", " +
           CountOf(WarningCount(), "warning", "warnings");
}

int Report::ExitStatus() const {
    // Tested first because an unreadable file also adds an error, which would otherwise give 1.
    if (unreadable)
        return 2;
    return ErrorCount() > 0 ? 1 : 0;
}

void DiagnosticList::Error(int line, std::string message) {
    m_diagnostics.push_back({m_file, line, Severity::Error, std::move(message)});
}

void DiagnosticList::Warning(int line, std::string message) {
    m_diagnostics.push_back({m_file, line, Severity::Warning, std::move(message)});
}

std::vector<Diagnostic> DiagnosticList::SortedByLine() const {
    std::vector<Diagnostic> sorted = m_diagnostics;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    return sorted;
}

} // namespace check
