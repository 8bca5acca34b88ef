#pragma once

#include "template/editor/CustomResizer.h"
#include "template/editor/FocusKeeper.h"
#include "template/editor/PanelBase.h"
#include "template/editor/PresetBar.h"
#include "template/editor/SynthConstrainer.h"
#include "template/editor/WineRepainter.h"

namespace tessilant
{

/** The window of every plug-in: a top bar above the plug-in's panel, resized by its grip and by Ctrl+= and Ctrl+-. */
class PluginEditor : public juce::AudioProcessorEditor
{
public:
    ~PluginEditor() override;

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;

protected:
    PluginEditor (PluginProcessor&, const PluginConstants&, std::unique_ptr<PanelBase> panel);

private:
    void zoomBy (float factor);

    PluginProcessor& pluginProcessor;
    PluginLookAndFeel lookAndFeel;
    SynthConstrainer constrainer;
    CustomResizer resizer { this, &constrainer };
    const std::unique_ptr<PanelBase> synthInterface;
    juce::Label versionLabel;
    juce::SharedResourcePointer<juce::TooltipWindow> tooltipWindow;
    juce::SharedResourcePointer<WineRepainter> wineRepainter;
    FocusKeeper focusKeeper { *this };
    PresetBar presetBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};

} // namespace tessilant
