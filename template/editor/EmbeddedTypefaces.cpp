/*
 * Builds both typefaces from font data compiled into the module when the singleton is constructed,
 * so neither font has to be installed on the system.
 */
#include "template/editor/EmbeddedTypefaces.h"

#include <CommonAssets.h>

namespace tessilant
{

EmbeddedTypefaces::EmbeddedTypefaces()
    : defaultTypeface (juce::Typeface::createSystemTypefaceFor (CommonAssets::BebasNeueRegular_ttf,
                                                                CommonAssets::BebasNeueRegular_ttfSize)),
      versionTypeface (
          juce::Typeface::createSystemTypefaceFor (CommonAssets::RobotoMedium_ttf, CommonAssets::RobotoMedium_ttfSize))
{
}

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaces)

} // namespace tessilant
