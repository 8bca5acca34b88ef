/*
 * Fills in the settings that Lumvane hands to the shared template, from window limits to artwork
 * and preset files.
 */
#include "plugins/lumvane/Constants.h"

#include <LumvaneAssets.h>

namespace lumvane
{

// The aspect ratio is the design width over the height, 697.798 / 583.702 = 1.19547. The window
// limits are half and twice that size, rounded down, so these numbers must change together.
const tessilant::PluginConstants constants {
    .processor = { .name = TESSILANT_PLUGIN_NAME, .editorWidth = 697, .editorHeight = 583 },

    .window = { .panelAspectRatio = 1.1954695f,
                .minimumWidth = 348,
                .minimumHeight = 291,
                .maximumWidth = 1395,
                .maximumHeight = 1167 },

    .panel = { .panelDesignWidth = 697.798f,
               .panelDesignHeight = 583.702f,
               .background = { LumvaneAssets::phasorlayout_png, LumvaneAssets::phasorlayout_pngSize } },

    .presets = { .productFolder = "LUMVANE",
                 .extension = ".lumvane",
                 .saveDialogTitle = "Save Patch Lumvane",
                 .factoryArchive = { LumvaneAssets::Factory_zip, LumvaneAssets::Factory_zipSize } },
};

} // namespace lumvane
