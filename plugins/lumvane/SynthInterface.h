/*
 * Ties the panel's controls to parameter IDs through the processor reference that the base class
 * holds. The base is built first, so the controls' initialisers can already use that reference,
 * while the attachments stay empty until the constructor's body fills them.
 */
#pragma once

#include "plugins/lumvane/Parameters.h"
#include "template/editor/PanelBase.h"

namespace lumvane
{

/** Lumvane's panel: six knobs and the STEREO toggle. */
class SynthInterface final : public tessilant::PanelBase
{
public:
    explicit SynthInterface (tessilant::PluginProcessor&);

    void resized() override;

private:
    tessilant::CustomButton stereoButton { processor, id::stereo };
    tessilant::CustomSlider colorSlider { processor, id::color };
    tessilant::CustomSlider lfoAsymetrySlider { processor, id::lfoAsymetry };
    tessilant::CustomSlider nbStageActiveSlider { processor, id::nbStageActive };
    tessilant::CustomSlider lfoFrequencySlider { processor, id::lfoFrequency };
    tessilant::CustomSlider wetAmountSlider { processor, id::wetAmount };
    tessilant::CustomSlider spreadSlider { processor, id::spread };

    // The size must cover the highest index that the constructor uses, which is 5.
    std::array<SliderAttachmentHolder, 6> sliderAttachments;
    ButtonAttachmentHolder stereoAttachment;
};

} // namespace lumvane
