#pragma once

#include "template/editor/MidiLearnControl.h"
#include "template/editor/ValueEditor.h"

namespace tessilant
{

/** A knob with MIDI learn on a right click and typed entry on a double click. */
class CustomSlider final : public juce::Slider, public MidiLearnControl
{
public:
    CustomSlider (PluginProcessor&, const juce::String& id, bool enableMidiLearn = true);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paintOverChildren (juce::Graphics&) override;

private:
    void commitValueEditor();
    void hideValueEditor();
    void cancelValueEditor();

    const bool midiLearnEnabled;

    /** A child of the knob's parent, because it is wider than a small knob. */
    ValueEditor valueEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomSlider)
};

} // namespace tessilant
