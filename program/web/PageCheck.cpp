// The checker in the page: the page asks it about the folder of the user's files it has just
// written, and for fixed copies of them, while the dialog waits for input. Neither call waits
// on the page or reaches the dialog.

#include "PageReport.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The page reads the text and frees it with the allocator it came from.
char* ForThePage(const std::string& text) {
    auto* pCopy = static_cast<char*>(std::malloc(text.size() + 1));
    if (pCopy)
        std::memcpy(pCopy, text.c_str(), text.size() + 1);
    return pCopy;
}

} // namespace

extern "C" {

// Nothing for the page when the checker fails (memory runs out on a file too large): the
// dialog starts on the files all the same.
EMSCRIPTEN_KEEPALIVE char* web_report_data_folder(const char* folder) {
    try {
        return ForThePage(check::FolderReportJson(folder));
    } catch (...) {
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE char* web_fix_data_folder(const char* folder, const char* intoFolder) {
    try {
        return ForThePage(check::WriteFixedCopiesJson(folder, intoFolder));
    } catch (...) {
        return nullptr;
    }
}
}
