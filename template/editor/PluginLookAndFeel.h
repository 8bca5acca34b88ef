#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessilant
{

/** Draws a knob as one picture turned to its angle, and chooses the fonts. The rest is the framework's. */
class PluginLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    PluginLookAndFeel();

    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawRotarySlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPosProportional,
                           float rotaryStartAngle,
                           float rotaryEndAngle,
                           juce::Slider&) override;

private:
    juce::Image knobImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginLookAndFeel)
};

} // namespace tessilant
