#pragma once

#include <juce_graphics/juce_graphics.h>

/** The real mouse, keyboard and screen, as a user has them. Positions are on the screen. */
namespace tests::desktop
{

enum class Button
{
    left,
    right
};

enum class Key
{
    enter,
    escape,
    down,
    selectAll,
    zoomIn,
    zoomOut
};

// Written once for each platform.
void moveMouse (juce::Point<int>);
void setButton (Button, bool isDown);
void click (juce::Point<int>, Button = Button::left, int times = 1);
void press (Key);
void typeDigits (const juce::String&);
juce::Colour pixelAt (juce::Point<int>);
juce::String activeWindowTitle();

/** Whether a save dialog with this title is there to be answered. */
bool showsSaveDialog (const juce::String& title);

/** Fills in the save dialog, which must be showing, and confirms it. */
void enterFileName (const juce::String&);

/** Cancels the save dialog, if it is showing. */
void cancelSaveDialog();

/** A preset's name that enterFileName() can enter: beyond ASCII, where the platform allows. */
juce::String presetName();

/** Waits for the save dialog, and types a file name into it. False if the dialog does not come or does not go. */
[[nodiscard]] bool answerSaveDialog (const juce::String& title, const juce::String& fileName);

} // namespace tests::desktop
