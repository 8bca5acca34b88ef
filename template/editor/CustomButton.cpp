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

void CustomButton::paintOverChildren (juce::Graphics& g)
{
    paintLearnHighlight (g);
}

} // namespace tessilant
