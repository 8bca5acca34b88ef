/*
 * Splits a knob's mouse input between turning, the MIDI learn menu and a text editor laid over the
 * knob. A double click opens the editor; from there Return sets the value, while Escape or a loss
 * of focus drops the text. Each of these ways goes through hideValueEditor(), which leaves the
 * editor a hidden child of the parent, ready for the next time.
 */
#include "template/editor/CustomSlider.h"

#include "template/editor/Fonts.h"

namespace tessilant
{

CustomSlider::CustomSlider (PluginProcessor& owner, const juce::String& id, bool enableMidiLearn)
    : MidiLearnControl (*this, owner, id, "MIDI Learn (Tournez un bouton !)"),
      midiLearnEnabled (enableMidiLearn)
{
    if (midiLearnEnabled)
        startHighlightTimer();

    valueEditor.setMultiLine (false);
    valueEditor.setReturnKeyStartsNewLine (false);
    valueEditor.setFont (defaultFont (18.0f, juce::Font::bold));
    valueEditor.setJustification (juce::Justification::centred);
    valueEditor.setBorder (juce::BorderSize<int> (0));
    valueEditor.onReturnKey = [this] { commitValueEditor(); };
    valueEditor.onFocusLost = [this] { hideValueEditor(); };
    valueEditor.onEscapeKey = [this] { cancelValueEditor(); };
}

void CustomSlider::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        juce::Slider::mouseDown (event);
    else if (midiLearnEnabled)
        showMidiLearnMenu();
}

void CustomSlider::mouseDoubleClick (const juce::MouseEvent&)
{
    constexpr int editorWidth = 80, editorHeight = 24;

    auto* parent = getParentComponent();

    if (parent == nullptr)
        return;

    // Centred on the knob: at x 100 and width 40, the editor starts at 100 + (40 - 80) / 2 = 80.
    valueEditor.setBounds (getX() + (getWidth() - editorWidth) / 2, getY() + (getHeight() - editorHeight) / 2,
                           editorWidth, editorHeight);
    parent->addAndMakeVisible (valueEditor);
    // Units are stripped, so "2.5 Hz" opens as "2.5".
    valueEditor.setText (getTextFromValue (getValue()).retainCharacters ("-0123456789."), false);
    valueEditor.grabKeyboardFocus();
}

void CustomSlider::paintOverChildren (juce::Graphics& g)
{
    paintLearnHighlight (g);
}

void CustomSlider::commitValueEditor()
{
    // The synchronous notification lets listeners see the value before the editor goes.
    setValue (getValueFromText (valueEditor.getText()), juce::sendNotificationSync);
    hideValueEditor();
}

void CustomSlider::hideValueEditor()
{
    valueEditor.setVisible (false);
}

void CustomSlider::cancelValueEditor()
{
    hideValueEditor();
    grabKeyboardFocus();
}

} // namespace tessilant
