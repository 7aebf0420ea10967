#pragma once

#include <QString>

// The help page: installed beside the program as <prefix>/share/tavorin/help/index.html for
// <prefix>/bin/tavorin, else the copy in the build tree it was built in. Empty when neither
// exists.
[[nodiscard]] QString findHelpFile(const QString& executableDir, const QString& buildTreeCopy);
