#include "tests/support/Chunks.h"
#include "tests/support/Desktop.h"
#include "tests/support/Messages.h"
#include "tests/support/Plugins.h"
#include "tools/host/PluginWindow.h"

namespace tests
{
namespace
{

using desktop::Button;
using desktop::Key;
using Point = juce::Point<int>;

/** A built module on a track, with its window on the screen. */
struct Track
{
    explicit Track (const Plugin& which, Point topLeft = { 60, 60 })
        : plugin (which),
          module (plugin.bundle()),
          instance (module),
          window (instance, plugin.product, topLeft)
    {
        instance.prepare ({});
        EXPECT_TRUE (waitUntil ([&] { return desktop::activeWindowTitle() == plugin.product; }));

        // The black bar shows that the window manager has finished placing the window.
        const auto isPainted = [&]
        {
            return desktop::pixelAt (window.getScreenPosition() + Point (320, 0)) == juce::Colours::black
                   && desktop::pixelAt (window.getScreenPosition() + Point (320, 37)) == juce::Colours::black
                   && desktop::pixelAt (bounds (plugin.wetID).getCentre()).getBrightness() > 0.9f;
        };

        EXPECT_TRUE (waitUntil (isPainted));
    }

    /** On the screen, at the default size. */
    Bounds bounds (const juce::String& id) const
    {
        const auto index = std::ranges::find (plugin.controlIDs, id) - plugin.controlIDs.begin();
        return plugin.layouts[0].children[static_cast<size_t> (index)] + window.getScreenPosition() + Point (0, 40);
    }

    /** Opens the control's menu and points at its first item. */
    [[nodiscard]] bool pointAtLearn (const char* id) const
    {
        const juce::Colour menuColour (0xff323e44), highlightColour (0xff181f22);
        const auto centre = bounds (id).getCentre();
        const auto inFirstItem = centre + Point (8, 10), inSecondItem = centre + Point (8, 35);

        desktop::click (centre, Button::right);

        if (! waitUntil ([&] { return desktop::pixelAt (inSecondItem) == menuColour; }))
            return false;

        desktop::moveMouse (inFirstItem + Point (30, 0));
        return waitUntil ([&] { return desktop::pixelAt (inFirstItem) == highlightColour; });
    }

    bool isHighlighted (const char* id) const
    {
        return desktop::pixelAt (bounds (id).getTopLeft() + Point (1, 1)) == juce::Colours::orange;
    }

    std::vector<float> play()
    {
        auto buffer = noise<float> (2, 64);
        instance.process (buffer);
        return samplesOf (buffer, 0);
    }

    juce::String wetText() const { return instance.textOf (plugin.parameter (plugin.wetID).title); }

    const Plugin& plugin;
    const host::Module module;
    host::Instance instance;
    host::PluginWindow window;
};

struct RealWindow : ForEachPlugin
{
    Track track { plugin };
};

RUN_FOR_EACH_PLUGIN (RealWindow);

TEST_P (RealWindow, AKnobLearnsAControllerFromEndToEnd)
{
    ASSERT_TRUE (track.pointAtLearn (plugin.wetID));
    desktop::press (Key::enter);
    ASSERT_TRUE (waitUntil ([&] { return track.isHighlighted (plugin.wetID); }));

    track.instance.sendController (20, 100);
    track.play();
    ASSERT_TRUE (waitUntil ([&] { return ! track.isHighlighted (plugin.wetID); }));
    EXPECT_EQ (track.wetText(), plugin.parameter (plugin.wetID).defaultText);

    track.instance.sendController (20, 19);
    track.play();
    EXPECT_EQ (track.wetText(), "19.00 %");

    // At 19 % the pointer lies flat to the left.
    const auto pointerTip = track.bounds (plugin.wetID).getCentre() - Point (33, 0);
    EXPECT_TRUE (waitUntil ([&] { return desktop::pixelAt (pointerTip).getBrightness() < 0.3f; }));
    EXPECT_TRUE (textOf (track.instance.getState()).contains (mapping (20, plugin.wetID, 128, 100).c_str()));
}

TEST_P (RealWindow, TypedValuesReachTheHostUnlessTheUserClicksElsewhere)
{
    const auto centre = track.bounds (plugin.wetID).getCentre();
    const auto fieldIs = [&] (bool open)
    { return waitUntil ([&] { return (desktop::pixelAt (centre - Point (0, 10)).getBrightness() < 0.5f) == open; }); };

    for (const auto commit : { false, true })
    {
        desktop::click (centre, Button::left, 2);
        ASSERT_TRUE (fieldIs (true));

        desktop::press (Key::selectAll);
        desktop::type ("45");

        if (commit)
            desktop::press (Key::enter);
        else
            desktop::click (track.window.getScreenPosition() + Point (300, 80));

        ASSERT_TRUE (fieldIs (false));
        EXPECT_EQ (track.wetText(), commit ? "45.00 %" : plugin.parameter (plugin.wetID).defaultText);
    }
}

TEST_P (RealWindow, TheHostsWindowFollowsTheZoomKeysAndTheGrip)
{
    const auto widthBecomes = [&] (int width) { return waitUntil ([&] { return track.window.getWidth() == width; }); };

    EXPECT_EQ (track.window.getView().canResize(), Steinberg::kResultFalse);
    desktop::click (track.window.getScreenPosition() + Point (300, 80));

    desktop::press (Key::zoomIn);
    ASSERT_TRUE (widthBecomes (plugin.defaultWidth * 11 / 10));

    desktop::press (Key::zoomOut);
    ASSERT_TRUE (widthBecomes (plugin.defaultWidth * 11 / 10 * 9 / 10));

    const auto grip = track.window.getScreenBounds().getBottomRight() - Point (4, 4);
    desktop::moveMouse (grip);
    desktop::setButton (Button::left, true);
    desktop::moveMouse (grip - Point (500, 100));
    EXPECT_TRUE (widthBecomes (plugin.minimumWidth));
    desktop::setButton (Button::left, false);
    EXPECT_EQ (track.window.getHeight(), 331);
}

TEST_P (RealWindow, SaveWritesTheHostsChunkIntoTheDocumentsFolder)
{
    const auto file = plugin.presetFolder().getChildFile (desktop::presetName() + plugin.extension);
    plugin.presetFolder().deleteRecursively();

    desktop::click (track.window.getScreenPosition() + Point (50, 20));
    ASSERT_TRUE (desktop::answerSaveDialog (plugin.saveDialogTitle, file.getFileName()));
    ASSERT_TRUE (waitUntil ([&] { return file.existsAsFile(); }));

    juce::MemoryBlock saved;
    file.loadFileAsData (saved);
    EXPECT_EQ (textOf (saved), textOf (track.instance.getState()));
}

TEST_P (RealWindow, TheModuleUnloadsWhileItsMenuIsOpen)
{
    ASSERT_TRUE (track.pointAtLearn (plugin.wetID));
}

TEST_P (RealWindow, TheModuleUnloadsWhileItsSaveDialogIsOpen)
{
    desktop::click (track.window.getScreenPosition() + Point (50, 20));
    ASSERT_TRUE (waitUntil ([&] { return desktop::activeWindowTitle() == plugin.saveDialogTitle; }));
}

TEST (RealWindows, TheToggleAnswersTheLeftButtonOnly)
{
    Track track (lumvanePlugin());

    ASSERT_TRUE (track.pointAtLearn ("PhaseStereo"));
    desktop::press (Key::enter);
    ASSERT_TRUE (waitUntil ([&] { return track.isHighlighted ("PhaseStereo"); }));
    EXPECT_EQ (track.instance.textOf ("PHASE STEREO"), "On");

    desktop::click (track.bounds ("PhaseStereo").getCentre());
    EXPECT_TRUE (waitUntil ([&] { return track.instance.textOf ("PHASE STEREO") == "Off"; }));
}

TEST (RealWindows, BothModulesPlayInOneHostWithoutDisturbingEachOther)
{
    const auto corvaleAlone = Track (corvalePlugin()).play();
    const auto lumvaneAlone = Track (lumvanePlugin()).play();

    Track corvale (corvalePlugin(), { 900, 60 });
    Track lumvane (lumvanePlugin());

    ASSERT_TRUE (lumvane.pointAtLearn ("PhaseWetAmount"));
    desktop::press (Key::enter);
    ASSERT_TRUE (waitUntil ([&] { return lumvane.isHighlighted ("PhaseWetAmount"); }));

    corvale.instance.sendController (21, 100);
    lumvane.instance.sendController (20, 100);
    EXPECT_EQ (corvale.play(), corvaleAlone);
    EXPECT_EQ (lumvane.play(), lumvaneAlone);

    EXPECT_TRUE (textOf (corvale.instance.getState()).contains ("<MIDI_LEARN/>"));
    EXPECT_TRUE (
        textOf (lumvane.instance.getState()).contains (midiLearn (mapping (20, "PhaseWetAmount", 128, 100)).c_str()));
}

} // namespace
} // namespace tests
