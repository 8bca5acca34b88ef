#pragma once

#include "template/editor/MidiLearnControl.h"

namespace tessilant
{

/** A text button with MIDI learn on a right click. */
class CustomButton final : public juce::TextButton, public MidiLearnControl
{
public:
    CustomButton (PluginProcessor&, const juce::String& id);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paintOverChildren (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomButton)
};

} // namespace tessilant
