#include "template/editor/CustomButton.h"

namespace tessilant
{

CustomButton::CustomButton (PluginProcessor& owner, const juce::String& id)
    : MidiLearnControl (*this, owner, id, "MIDI Learn (Appuyez sur un Pad/Bouton !)")
{
    startHighlightTimer();
}

void CustomButton::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        showMidiLearnMenu();
    else
        juce::TextButton::mouseDown (event);
}

void CustomButton::mouseDrag (const juce::MouseEvent& event)
{
    // If the menu closes while the right button is held, this would press the button.
    if (! event.mods.isRightButtonDown())
        juce::TextButton::mouseDrag (event);
}

void CustomButton::paintOverChildren (juce::Graphics& g)
{
    paintLearnHighlight (g);
}

} // namespace tessilant
