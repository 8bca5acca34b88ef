#include "tests/support/Desktop.h"
#include "tests/support/Messages.h"

#include <X11/Xutil.h>

namespace tests::desktop
{
namespace
{

/** The message loop runs meanwhile, so that the windows see the events one by one. */
juce::String xdotool (juce::StringArray arguments, bool mayFail = false)
{
    arguments.insert (0, "xdotool");
    juce::ChildProcess process;

    if (! process.start (arguments, juce::ChildProcess::wantStdOut)
        || ! waitUntil ([&] { return ! process.isRunning(); }))
        throw std::runtime_error ("xdotool did not run");

    if (process.getExitCode() != 0 && ! mayFail)
        throw std::runtime_error ("the input was not delivered: " + arguments.joinIntoString (" ").toStdString());

    return process.readAllProcessOutput().trim();
}

} // namespace

void moveMouse (juce::Point<int> position)
{
    xdotool ({ "mousemove", juce::String (position.x), juce::String (position.y) });
}

void setButton (Button button, bool isDown)
{
    xdotool ({ isDown ? "mousedown" : "mouseup", button == Button::left ? "1" : "3" });
}

void click (juce::Point<int> position, Button button, int times)
{
    moveMouse (position);
    xdotool ({ "click", "--repeat", juce::String (times), "--delay", "80", button == Button::left ? "1" : "3" });
}

void press (Key key)
{
    constexpr const char* names[] = { "Return", "Escape", "Down", "ctrl+a", "ctrl+equal", "ctrl+minus" };
    xdotool ({ "key", names[static_cast<int> (key)] });
}

void typeDigits (const juce::String& digits)
{
    xdotool ({ "type", digits });
}

juce::Colour pixelAt (juce::Point<int> position)
{
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), XCloseDisplay);
    auto* image =
        XGetImage (display.get(), DefaultRootWindow (display.get()), position.x, position.y, 1, 1, AllPlanes, ZPixmap);
    const auto rgb = static_cast<juce::uint32> (XGetPixel (image, 0, 0));
    XDestroyImage (image);
    return juce::Colour (rgb).withAlpha (1.0f);
}

juce::String activeWindowTitle()
{
    // It fails while no window is active.
    return xdotool ({ "getactivewindow", "getwindowname" }, true);
}

bool showsSaveDialog (const juce::String& title)
{
    return activeWindowTitle() == title;
}

void enterFileName (const juce::String& name)
{
    // JUCE's own dialog is 600 x 500, and opens with the focus elsewhere.
    xdotool ({ "getactivewindow", "mousemove", "--window", "%1", "400", "437", "click", "1" });
    press (Key::selectAll);
    xdotool ({ "type", name });
    press (Key::enter);
}

void cancelSaveDialog()
{
    press (Key::escape);
}

juce::String presetName()
{
    // For other characters xdotool changes the keyboard map for an instant, which a busy program misses.
    return "My dream";
}

} // namespace tests::desktop
