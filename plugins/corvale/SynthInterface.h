#pragma once

#include "plugins/corvale/Parameters.h"
#include "template/editor/PanelBase.h"

namespace corvale
{

/** Corvale's panel: a row of four knobs, with the pattern knob above it. */
class SynthInterface final : public tessilant::PanelBase
{
public:
    explicit SynthInterface (tessilant::PluginProcessor&);

    void resized() override;

private:
    tessilant::CustomSlider lowGainSlider { processor, id::lowGain };
    tessilant::CustomSlider midGainSlider { processor, id::midGain };
    tessilant::CustomSlider highGainSlider { processor, id::highGain };
    tessilant::CustomSlider dryWetSlider { processor, id::dryWet };
    tessilant::CustomSlider patternSlider { processor, id::pattern };

    std::array<SliderAttachmentHolder, 5> sliderAttachments;
};

} // namespace corvale
