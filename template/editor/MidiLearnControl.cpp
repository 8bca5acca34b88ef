/*
 * Links a control to the processor's MIDI learn state. The menu arms or clears the parameter
 * there, and a timer polls that state and repaints the control when its highlight has to change,
 * so the menu's handler does no drawing itself. A control that never starts the timer never shows
 * the highlight.
 */
#include "template/editor/MidiLearnControl.h"

namespace tessilant
{
namespace
{

constexpr int pollIntervalMs = 66;
constexpr int learnItemID = 1, clearItemID = 2;

} // namespace

MidiLearnControl::MidiLearnControl (juce::Component& control,
                                    PluginProcessor& owner,
                                    const juce::String& id,
                                    const char* learnText)
    : component (control),
      processor (owner),
      parameterID (id),
      learnItemText (learnText)
{
}

void MidiLearnControl::startHighlightTimer()
{
    startTimer (pollIntervalMs);
}

void MidiLearnControl::timerCallback()
{
    const auto pending = processor.midiLearn.isLearning() && processor.midiLearn.learnParameterID() == parameterID;

    // Stores the new state and compares it with the old one, so the control repaints on a change
    // and not at each of the roughly 15 polls a second.
    if (std::exchange (learnHighlight, pending) != pending)
        component.repaint();
}

void MidiLearnControl::paintLearnHighlight (juce::Graphics& g) const
{
    if (! learnHighlight)
        return;

    g.fillAll (juce::Colours::orange.withAlpha (juce::uint8 { 0x4c }));
    g.setColour (juce::Colours::orange);
    g.drawRect (component.getLocalBounds().toFloat(), 2.0f);
}

void MidiLearnControl::showMidiLearnMenu()
{
    juce::PopupMenu menu;
    menu.addItem (learnItemID, learnItemText);
    menu.addItem (clearItemID, "Effacer l'assignation MIDI");

    // The menu can outlive the window.
    auto onResult = [this, control = juce::Component::SafePointer (&component)] (int itemID)
    {
        if (control != nullptr)
            handleMidiLearnMenuResult (itemID);
    };

    menu.showMenuAsync (juce::PopupMenu::Options(), std::move (onResult));
}

// A menu closed without a choice gives 0, which matches neither item and changes nothing.
void MidiLearnControl::handleMidiLearnMenuResult (int itemID)
{
    if (itemID == learnItemID)
    {
        processor.midiLearn.arm (parameterID);
    }
    else if (itemID == clearItemID)
    {
        processor.midiLearn.clearMidiMappingsFor (parameterID);
        processor.midiLearn.cancel (parameterID);
    }
}

} // namespace tessilant
