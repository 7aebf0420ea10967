/*
 * Builds the program's resource table on the first call and returns the same one afterwards.
 */
#include "ResourceData.h"

#include <array>

const ResourceTable& AfxGetModuleResources() {
    static const std::array dialogs{kMainDialogTemplate};
    static const std::array icons{kMainIcon};
    static const ResourceTable table{dialogs, icons, &kVersionInfo};
    return table;
}
