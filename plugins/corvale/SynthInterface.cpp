/*
 * Ties Corvale's knobs to their parameters and lays them out over the artwork, the first in the
 * constructor and the second on each resize.
 */
#include "plugins/corvale/SynthInterface.h"

#include "plugins/corvale/Constants.h"

namespace corvale
{

SynthInterface::SynthInterface (tessilant::PluginProcessor& owner) : PanelBase (owner, constants.panel)
{
    // Each slider has a holder of its own, so another knob also needs a larger array.
    attachSlider (lowGainSlider, sliderAttachments[0]);
    attachSlider (midGainSlider, sliderAttachments[1]);
    attachSlider (highGainSlider, sliderAttachments[2]);
    attachSlider (dryWetSlider, sliderAttachments[3]);
    attachSlider (patternSlider, sliderAttachments[4]);
    addZoomHint();
}

void SynthInterface::resized()
{
    // The artwork draws each control's surroundings at these places.
    // clang-format off
    place (lowGainSlider,  {  57.008f, 432.389f,  80.0f,   80.0f });
    // The knobs of the row stand 166 units apart, in coordinates that fit the design size of
    // 705.298 by 583.702.
    place (midGainSlider,  { 223.008f, 432.389f,  80.0f,   80.0f });
    place (highGainSlider, { 389.008f, 432.389f,  80.0f,   80.0f });
    place (dryWetSlider,   { 555.008f, 432.389f,  80.0f,   80.0f });
    place (patternSlider,  { 307.007f, 261.389f,  80.0f,   80.0f });
    place (zoomHintLabel,  { 527.974f,  24.072f, 138.961f, 13.499f });
    // clang-format on
}

} // namespace corvale
