/*
 * Binds the panel's six knobs and its toggle to their parameters and lays them out over the
 * artwork. The constructor hands each control to the base class together with the holder that will
 * own its attachment. Each call of resized() then works out the bounds afresh from fixed design
 * rectangles, so rounding never builds up.
 */
#include "plugins/lumvane/SynthInterface.h"

#include "plugins/lumvane/Constants.h"

namespace lumvane
{

SynthInterface::SynthInterface (tessilant::PluginProcessor& owner) : PanelBase (owner, constants.panel)
{
    // Every knob needs a slot of its own, since filling a slot again would destroy the attachment
    // already in it.
    attachSlider (colorSlider, sliderAttachments[0]);
    attachSlider (lfoAsymetrySlider, sliderAttachments[1]);
    attachSlider (nbStageActiveSlider, sliderAttachments[2]);
    attachSlider (lfoFrequencySlider, sliderAttachments[3]);
    attachSlider (wetAmountSlider, sliderAttachments[4]);
    attachSlider (spreadSlider, sliderAttachments[5]);

    attachButton (stereoButton, stereoAttachment, "STEREO", juce::Colours::black, juce::Colours::yellow,
                  juce::Colours::lightgrey, juce::Colours::black);
    addZoomHint();
}

void SynthInterface::resized()
{
    // The artwork draws each control's surroundings at these places.
    // clang-format off
    place (colorSlider,         { 307.682f, 451.389f,  80.0f,   80.0f });
    // At 1.5 times the design size this gives x 129, y 461 and a side of 120.
    place (lfoAsymetrySlider,   {  86.182f, 307.389f,  80.0f,   80.0f });
    place (nbStageActiveSlider, { 307.682f, 307.389f,  80.0f,   80.0f });
    place (lfoFrequencySlider,  { 517.182f, 307.389f,  80.0f,   80.0f });
    place (wetAmountSlider,     {  86.182f, 451.389f,  80.0f,   80.0f });
    place (spreadSlider,        { 517.182f, 451.389f,  80.0f,   80.0f });
    place (stereoButton,        {  51.747f, 198.497f, 150.514f, 48.012f });
    place (zoomHintLabel,       { 535.148f,  19.072f, 138.961f, 13.499f });
    // clang-format on
}

} // namespace lumvane
