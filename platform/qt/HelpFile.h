#pragma once

#include <QString>

// The application's help page, found beside the executable's data the way an installed program
// keeps it: <prefix>/share/<name>/help/index.html for <prefix>/bin/<name>. A build tree that
// mirrors that layout finds its own copy the same way. Empty when there is none.
[[nodiscard]] QString findHelpFile(const QString& executableDir, const QString& appName);
