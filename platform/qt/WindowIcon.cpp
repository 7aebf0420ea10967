/*
 * Builds a QIcon from the XPM data found for an icon handle.
 */
#include "WindowIcon.h"

#include "Resources.h"

#include <QPixmap>

QIcon iconFromResources(HICON hIcon) {
    const IconResource* pIcon = AfxFindIcon(hIcon);
    if (!pIcon || pIcon->xpm.empty())
        return {};
    return {QPixmap(pIcon->xpm.data())};
}
