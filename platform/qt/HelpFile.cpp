#include "HelpFile.h"

#include <QDir>
#include <QFileInfo>

QString findHelpFile(const QString& executableDir, const QString& buildTreeCopy) {
    const QString installed =
        QDir(executableDir).absoluteFilePath(QStringLiteral("../share/tavorin/help/index.html"));
    if (QFileInfo(installed).isFile())
        return QDir::cleanPath(installed);
    if (!buildTreeCopy.isEmpty() && QFileInfo(buildTreeCopy).isFile())
        return buildTreeCopy;
    return {};
}
