#include "CommandLine.h"

#include "Checker.h"

#include <new>
#include <optional>
#include <ostream>

namespace check {

namespace {

constexpr int kUsageStatus = 2;
constexpr int kUnreadableStatus = 2;

constexpr const char* kHelp =
    "Usage: tavorin-check [OPTIONS] [DIR]\n"
    "\n"
    "Checks the data files of DIR (the current directory by default): runenames.txt,\n"
    "runewords.txt and itemtypes.txt. It reads them exactly as Tavorin does and reports\n"
    "every place where they will not do what their author most likely meant: line ends\n"
    "other than CR LF, misspelt or missing names, records that are never listed or that\n"
    "hide the records after them, and what lies past the program's limits.\n"
    "\n"
    "Each finding is one line, FILE:LINE: error|warning: message, followed by a summary.\n"
    "LINE counts lines as an editor shows them.\n"
    "\n"
    "Options (before DIR):\n"
    "  -q, --quiet   print the summary line only\n"
    "  -h, --help    print this help and exit\n"
    "\n"
    "Exit status: 0 without errors (warnings allowed), 1 with errors,\n"
    "2 when a file cannot be read, memory runs out or the arguments are wrong.\n";

struct Options {
    bool help = false;
    bool quiet = false;
    std::string dir;
};

// Options come first; the first other argument is DIR, and nothing may follow it.
std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::ostream& err) {
    Options options;
    bool optionsEnded = false;
    bool haveDir = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && !haveDir && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && !haveDir && (arg == "-h" || arg == "--help")) {
            options.help = true;
        } else if (!optionsEnded && !haveDir && (arg == "-q" || arg == "--quiet")) {
            options.quiet = true;
        } else if (!optionsEnded && !haveDir && arg.size() > 1 && arg[0] == '-') {
            err << "tavorin-check: unknown option '" << arg << "'\n";
            return std::nullopt;
        } else if (haveDir) {
            err << "tavorin-check: only one DIR may be given, and options come before it\n";
            return std::nullopt;
        } else {
            options.dir = arg;
            haveDir = true;
        }
    }
    return options;
}

} // namespace

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = ParseArguments(args, err);
    if (!options) {
        err << "Try 'tavorin-check --help'.\n";
        return kUsageStatus;
    }
    if (options->help) {
        out << kHelp;
        return 0;
    }
    try {
        const Report report = CheckDataFiles(options->dir);
        if (!options->quiet) {
            for (const Diagnostic& diagnostic : report.diagnostics)
                out << FormatDiagnostic(diagnostic) << '\n';
        }
        out << report.Summary() << '\n';
        return report.ExitStatus();
    } catch (const std::bad_alloc&) {
        // As for a file that cannot be read: the files were not checked.
        out.flush();
        err << "tavorin-check: out of memory: the data files are too large to check\n";
        return kUnreadableStatus;
    }
}

} // namespace check
