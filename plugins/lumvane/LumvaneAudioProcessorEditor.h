/*
 * Builds Lumvane's editor from the template's window, the plug-in's constants and a new panel.
 */
#pragma once

#include "plugins/lumvane/Constants.h"
#include "plugins/lumvane/SynthInterface.h"
#include "template/editor/PluginEditor.h"

namespace lumvane
{

using LumvaneLookAndFeel = tessilant::PluginLookAndFeel;

/** The template's window around Lumvane's panel. */
class LumvaneAudioProcessorEditor final : public tessilant::PluginEditor
{
public:
    // The panel is handed over to the window, while owner is only referred to.
    explicit LumvaneAudioProcessorEditor (tessilant::PluginProcessor& owner)
        : PluginEditor (owner, constants, std::make_unique<SynthInterface> (owner))
    {
    }
};

} // namespace lumvane
