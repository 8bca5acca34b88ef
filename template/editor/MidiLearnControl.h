#pragma once

#include "template/processor/PluginProcessor.h"

namespace tessilant
{

/** What gives a knob or a button MIDI learn: the right-click menu, and the highlight while its learn is pending. */
class MidiLearnControl : private juce::Timer
{
public:
    const juce::String& getParameterID() const { return parameterID; }
    bool hasLearnHighlight() const { return learnHighlight; }

protected:
    MidiLearnControl (juce::Component& control, PluginProcessor&, const juce::String& id, const char* learnText);

    void startHighlightTimer();
    void showMidiLearnMenu();
    void paintLearnHighlight (juce::Graphics&) const;

private:
    void timerCallback() override;
    void handleMidiLearnMenuResult (int itemID);

    juce::Component& component;
    PluginProcessor& processor;
    const juce::String parameterID;
    const char* const learnItemText;
    bool learnHighlight = false;
};

} // namespace tessilant
