/*
 * Fills in the settings that Corvale hands to the shared template, from window limits to artwork
 * and preset files.
 */
#include "plugins/corvale/Constants.h"

#include <CorvaleAssets.h>

namespace corvale
{

// The aspect ratio is the design width over the height, 705.298 / 583.702 = 1.20832. The window
// limits are half and twice that size, rounded down, so these numbers must change together.
const tessilant::PluginConstants constants {
    .processor = { .name = TESSILANT_PLUGIN_NAME, .editorWidth = 705, .editorHeight = 583 },

    .window = { .panelAspectRatio = 1.2083185f,
                .minimumWidth = 352,
                .minimumHeight = 291,
                .maximumWidth = 1410,
                .maximumHeight = 1167 },

    .panel = { .panelDesignWidth = 705.298f,
               .panelDesignHeight = 583.702f,
               .background = { CorvaleAssets::corvale_png, CorvaleAssets::corvale_pngSize } },

    .presets = { .productFolder = "CORVALE",
                 .extension = ".corv",
                 .saveDialogTitle = "Save Patch Corvale",
                 .factoryArchive = { CorvaleAssets::Factory_zip, CorvaleAssets::Factory_zipSize } },
};

} // namespace corvale
