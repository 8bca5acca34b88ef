/*
 * Builds Corvale's editor from the template's window, the plug-in's constants and a new panel.
 */
#pragma once

#include "plugins/corvale/Constants.h"
#include "plugins/corvale/SynthInterface.h"
#include "template/editor/PluginEditor.h"

namespace corvale
{

using CorvaleLookAndFeel = tessilant::PluginLookAndFeel;

/** The template's window around Corvale's panel. */
class CorvaleAudioProcessorEditor final : public tessilant::PluginEditor
{
public:
    // The panel is handed over to the window, while owner is only referred to.
    explicit CorvaleAudioProcessorEditor (tessilant::PluginProcessor& owner)
        : PluginEditor (owner, constants, std::make_unique<SynthInterface> (owner))
    {
    }
};

} // namespace corvale
