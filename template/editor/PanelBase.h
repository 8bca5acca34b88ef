#pragma once

#include "template/editor/CustomButton.h"
#include "template/editor/CustomSlider.h"
#include "template/editor/PluginConstants.h"
#include "template/editor/PluginLookAndFeel.h"

namespace tessilant
{

/** The control panel under the top bar: the artwork, with controls placed on it in design units.

    A plug-in's SynthInterface derives from it, declares its controls and then their attachments, so that each
    attachment goes before its control, and lays the controls out with place().
*/
class PanelBase : public juce::Component
{
public:
    ~PanelBase() override;

    void paint (juce::Graphics&) override;

    static int roundScaled (float scale, float value);

protected:
    using SliderAttachmentHolder = std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>;
    using ButtonAttachmentHolder = std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>;

    PanelBase (PluginProcessor&, const PanelConstants&);

    /** Styles the knob, adds it to the panel and binds it to its parameter. */
    void attachSlider (CustomSlider&, SliderAttachmentHolder&);

    /** Makes the button a toggle, adds it to the panel and binds it to its parameter. */
    void attachButton (CustomButton&,
                       ButtonAttachmentHolder&,
                       const juce::String& text,
                       juce::Colour buttonColour,
                       juce::Colour buttonOnColour,
                       juce::Colour textOffColour,
                       juce::Colour textOnColour);

    /** Comes after the controls. */
    void addZoomHint();

    void place (juce::Component&, DesignRect) const;

    /** Invisible: it lies over the maker's name and only carries a tooltip. */
    juce::Label zoomHintLabel;
    PluginProcessor& processor;

private:
    const PanelConstants design;
    const juce::Image background;
    PluginLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanelBase)
};

} // namespace tessilant
