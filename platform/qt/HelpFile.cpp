/*
 * Builds one candidate path from the executable's folder and returns it only if a file is there.
 */
#include "HelpFile.h"

#include <QDir>
#include <QFileInfo>

QString findHelpFile(const QString& executableDir, const QString& appName) {
    if (appName.isEmpty())
        return {};
    const QString page =
        QDir(executableDir)
            .absoluteFilePath(QStringLiteral("../share/%1/help/index.html").arg(appName));
    // From /opt/bin, "demo" gives /opt/share/demo/help/index.html.
    return QFileInfo(page).isFile() ? QDir::cleanPath(page) : QString();
}
