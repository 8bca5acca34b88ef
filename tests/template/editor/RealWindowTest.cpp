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

        // Best left to the window manager, whose own activation would otherwise come later and take the focus back.
        const auto isActive = [&] { return desktop::activeWindowTitle() == plugin.product; };
        EXPECT_TRUE (waitUntil (isActive, 3000.0) || repeatUntil ([&] { window.toFront (true); }, isActive));

        const auto knobCentre = bounds (plugin.wetID).getCentre();
        EXPECT_TRUE (waitUntil ([&] { return desktop::pixelAt (knobCentre).getBrightness() > 0.9f; }));
    }

    /** On the screen, at the default size. */
    Bounds bounds (const juce::String& id) const
    {
        const auto index = std::ranges::find (plugin.controlIDs, id) - plugin.controlIDs.begin();
        return plugin.layouts[0].children[static_cast<size_t> (index)] + window.getScreenPosition() + Point (0, 40);
    }

    /** Leaves the right button down: when it is let go, a slow machine takes that for a choice. */
    [[nodiscard]] bool openMenu (const char* id) const
    {
        const juce::Colour menuColour (0xff323e44);
        const auto centre = bounds (id).getCentre();

        desktop::moveMouse (centre);
        desktop::setButton (Button::right, true);
        return waitUntil ([&] { return desktop::pixelAt (centre + Point (8, 35)) == menuColour; });
    }

    /** Chooses the first item of the control's menu, and waits for the highlight. */
    [[nodiscard]] bool learn (const char* id) const
    {
        const auto opened = openMenu (id);
        const auto firstItem = bounds (id).getCentre() + Point (100, 10);
        desktop::moveMouse (firstItem);
        desktop::setButton (Button::right, false);

        // A menu ignores the clicks of its first moments. One too many lands on the bare panel.
        const auto clickUnlessHighlighted = [&]
        {
            if (! isHighlighted (id))
                desktop::click (firstItem);

            return isHighlighted (id);
        };

        return opened && waitUntil (clickUnlessHighlighted);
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
    ASSERT_TRUE (track.learn (plugin.wetID));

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
        desktop::typeDigits ("45");

        if (commit)
            desktop::press (Key::enter);
        else
            desktop::click (track.window.getScreenPosition() + Point (300, 80));

        ASSERT_TRUE (fieldIs (false));
        EXPECT_EQ (track.wetText(), commit ? "45.00 %" : plugin.parameter (plugin.wetID).defaultText);
    }
}

TEST_P (RealWindow, TheZoomKeysAndTheGripAskTheHostForANewSize)
{
    const auto widthBecomes = [&] (int width)
    { return waitUntil ([&] { return track.window.getRequestedSize().x == width; }); };

    EXPECT_EQ (track.window.getView().canResize(), Steinberg::kResultFalse);

    const auto focusAndZoomIn = [&]
    {
        desktop::click (track.window.getScreenPosition() + Point (300, 80));
        desktop::press (Key::zoomIn);
    };

    ASSERT_TRUE (repeatUntil (focusAndZoomIn, [&] { return track.window.getRequestedSize().x > plugin.defaultWidth; }));
    ASSERT_TRUE (widthBecomes (plugin.defaultWidth * 11 / 10));

    desktop::press (Key::zoomOut);
    ASSERT_TRUE (widthBecomes (plugin.defaultWidth * 11 / 10 * 9 / 10));

    const auto grip = track.window.getScreenPosition() + track.window.getRequestedSize() - Point (4, 4);
    desktop::moveMouse (grip);
    desktop::setButton (Button::left, true);
    desktop::moveMouse (grip - Point (500, 100));
    EXPECT_TRUE (widthBecomes (plugin.minimumWidth));
    desktop::setButton (Button::left, false);
    EXPECT_EQ (track.window.getRequestedSize().y, 331);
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

TEST_P (RealWindow, TheModuleUnloadsWhileItsSaveDialogIsOpen)
{
    desktop::click (track.window.getScreenPosition() + Point (50, 20));
    ASSERT_TRUE (waitUntil ([&] { return desktop::activeWindowTitle() == plugin.saveDialogTitle; }));
}

TEST (RealWindows, AModuleUnloadsWhileItsMenuIsOpen)
{
    for (const auto& plugin : plugins())
    {
        EXPECT_TRUE (Track (plugin).openMenu (plugin.wetID));
        desktop::setButton (Button::right, false);
    }
}

TEST (RealWindows, TheToggleAnswersTheLeftButtonOnly)
{
    Track track (lumvanePlugin());

    ASSERT_TRUE (track.learn ("PhaseStereo"));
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

    ASSERT_TRUE (lumvane.learn ("PhaseWetAmount"));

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
