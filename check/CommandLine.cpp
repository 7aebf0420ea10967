/*
 * Turns the command line into one run. ParseArguments either fills Options or prints what is wrong
 * and returns nothing; RunCheck then chooses help, fixed copies or a plain check, in that order. A
 * plain check builds the whole report before its first line is printed and takes the exit status
 * from it. Findings go to out and complaints about arguments or memory to err, so the findings can
 * be piped alone.
 */
#include "CommandLine.h"

#include "Checker.h"
#include "FixedCopies.h"

#include <new>
#include <optional>
#include <ostream>

namespace check {

namespace {

// The same 2 that Report::ExitStatus returns for an unreadable file; these values and the exit
// statuses described in kHelp have to stay in step.
constexpr int kUsageStatus = 2;
constexpr int kUnreadableStatus = 2;

constexpr const char* kHelp =
    "Usage: tavorin-check [OPTIONS] [DIR]\n"
    "       tavorin-check --fix-into COPIES [DIR]\n"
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
    "  -q, --quiet          print the summary line only\n"
    "  --fix-into COPIES    write fixed copies of the three files into the folder\n"
    "                       COPIES, which must be new or empty: LF or CR alone made\n"
    "                       CR LF, a UTF-8 byte-order mark removed, UTF-16 made 8-bit\n"
    "                       text; then check the copies. The files of DIR are only\n"
    "                       read, and no file is ever overwritten. Whatever would need\n"
    "                       a guess is only explained.\n"
    "  -h, --help           print this help and exit\n"
    "\n"
    "Exit status: 0 without errors (warnings allowed), 1 with errors,\n"
    "2 when a file cannot be read, memory runs out or the arguments are wrong.\n"
    "With --fix-into: 0 when the copies are free of the faults it fixes, 1 when one\n"
    "could not be fixed, 2 when a file cannot be read or written.\n";

struct Options {
    bool help = false;
    bool quiet = false;
    // Unset means a plain check. When set it is not empty, because ParseArguments refuses an empty
    // folder name in both spellings of the option.
    std::optional<std::string> fixInto;
    std::string dir;
};

// Options come first; the first other argument is DIR, and nothing may follow it.
std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::ostream& err) {
    Options options;
    bool optionsEnded = false;
    // Kept apart from options.dir because an empty argument counts as DIR too, and a second
    // argument after it must still be refused.
    bool haveDir = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && !haveDir && arg == "--") {
            // Closes all the option branches below, so "-- -data" makes -data the DIR.
            optionsEnded = true;
        } else if (!optionsEnded && !haveDir && (arg == "-h" || arg == "--help")) {
            options.help = true;
        } else if (!optionsEnded && !haveDir && (arg == "-q" || arg == "--quiet")) {
            options.quiet = true;
        } else if (!optionsEnded && !haveDir && arg == "--fix-into") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                err << "tavorin-check: --fix-into needs the folder for the copies\n";
                return std::nullopt;
            }
            // Steps over the value, which is taken whatever it looks like: "--fix-into -q" names a
            // folder called -q.
            options.fixInto = args[++i];
        } else if (!optionsEnded && !haveDir && arg.starts_with("--fix-into=")) {
            // Cuts at the first '=', so "--fix-into=a=b" gives the folder a=b.
            options.fixInto = arg.substr(arg.find('=') + 1);
            if (options.fixInto->empty()) {
                err << "tavorin-check: --fix-into needs the folder for the copies\n";
                return std::nullopt;
            }
        } else if (!optionsEnded && !haveDir && arg.size() > 1 && arg[0] == '-') {
            // The known options were matched above. A lone "-" is too short for this branch and
            // becomes DIR.
            err << "tavorin-check: unknown option '" << arg << "'\n";
            return std::nullopt;
        } else if (haveDir) {
            // Once DIR is set even a known option such as -q ends up here.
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
    // Reached only when all the arguments parsed: "--help --bogus" has already ended above with
    // status 2.
    if (options->help) {
        out << kHelp;
        return 0;
    }
    try {
        if (options->fixInto)
            return FixInto(*options->fixInto, options->dir, out, err);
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
        // With out flushed first, findings already printed come before this message when both
        // streams share a terminal.
        err << "tavorin-check: out of memory: the data files are too large to check\n";
        return kUnreadableStatus;
    }
}

} // namespace check
