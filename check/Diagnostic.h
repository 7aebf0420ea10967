#pragma once

#include <string>
#include <utility>
#include <vector>

namespace check {

enum class Severity { Warning, Error };

// One finding, in the form editors and build tools understand.
struct Diagnostic {
    std::string file;
    int line = 0; // 1-based editor line; 0 for a finding about the file as a whole
    Severity severity = Severity::Error;
    std::string message;

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// "FILE:LINE: error: message"; a finding about the whole file is shown on line 1, so that
// every line has the one form editors jump from.
[[nodiscard]] std::string FormatDiagnostic(const Diagnostic& diagnostic);

// Everything a run found, in output order.
struct Report {
    std::vector<Diagnostic> diagnostics;
    // Some file could not be opened or read to its end.
    bool unreadable = false;

    [[nodiscard]] int ErrorCount() const;
    [[nodiscard]] int WarningCount() const;
    // "2 errors, 1 warning".
    [[nodiscard]] std::string Summary() const;
    // 0 without errors, 1 with errors, 2 when a file could not be read.
    [[nodiscard]] int ExitStatus() const;
};

// Collects the findings of one file.
class DiagnosticList {
public:
    explicit DiagnosticList(std::string file) : m_file(std::move(file)) {}

    void Error(int line, std::string message);
    void Warning(int line, std::string message);

    [[nodiscard]] const std::string& File() const { return m_file; }
    // The findings ordered by line; findings on the same line keep the order they were added in.
    [[nodiscard]] std::vector<Diagnostic> SortedByLine() const;

private:
    std::string m_file;
    std::vector<Diagnostic> m_diagnostics;
};

} // namespace check
