#include "tests/support/Chunks.h"
#include "tests/support/Desktop.h"
#include "tests/support/Messages.h"
#include "tests/support/Plugins.h"
#include "tools/host/PluginWindow.h"

#include <thread>

namespace tests
{
namespace
{

using desktop::Button;
using desktop::Key;
using Point = juce::Point<int>;

constexpr Point saveButton { 50, 20 }, presetBox { 250, 20 }, barePanel { 300, 80 };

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

        // Wine drops the waiting input whenever a JUCE thread starts. The module's last is the timer thread, which is
        // running once a knob is seen to move.
        const auto wet = instance.infoOf (plugin.parameter (plugin.wetID).title);
        instance.getController().setParamNormalized (wet.id, 0.19);
        waitOrThrow ([&] { return wetShows19Percent(); }, "the window does not repaint");
        instance.getController().setParamNormalized (wet.id, wet.defaultNormalizedValue);
        waitOrThrow ([&] { return ! wetShows19Percent(); }, "the window does not repaint");
    }

    Point onScreen (Point inWindow) const { return window.getScreenPosition() + inWindow; }

    /** On the screen, at the default size. */
    Bounds bounds (const juce::String& id) const
    {
        const auto index = std::ranges::find (plugin.controlIDs, id) - plugin.controlIDs.begin();
        return plugin.layouts[0].children[static_cast<size_t> (index)] + onScreen ({ 0, 40 });
    }

    /** Leaves the right button down: when it is let go, a slow machine takes that for a choice. */
    [[nodiscard]] bool openMenu (const char* id) const
    {
        desktop::moveMouse (bounds (id).getCentre());
        desktop::setButton (Button::right, true);
        return waitUntil ([&] { return showsMenu (id); });
    }

    bool showsMenu (const char* id) const
    {
        const juce::Colour menuColour (0xff323e44);
        return desktop::pixelAt (bounds (id).getCentre() + Point (8, 35)) == menuColour;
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

    /** Opens the preset box, and clicks one row of its list. */
    void choosePreset (int row) const
    {
        constexpr int firstRowCentre = 51, rowHeight = 28;
        const auto item = onScreen ({ 280, firstRowCentre + row * rowHeight });
        const auto listIsClosed = [item, closed = desktop::pixelAt (item)]
        { return desktop::pixelAt (item) == closed; };

        // In its first moments a menu ignores clicks. On a busy machine Wine may also move its shadow, which closes it.
        const auto openList = [&]
        {
            desktop::click (onScreen (presetBox));
            std::ignore = waitUntil (std::not_fn (listIsClosed), 3000.0);
            runMessageLoop (400.0);
        };

        host::require (repeatUntil (openList, std::not_fn (listIsClosed)), "the preset list did not open");
        host::require (repeatUntil ([&] { desktop::click (item); }, listIsClosed), "the preset list took no click");
    }

    /** The pointer then lies flat to the left. */
    bool wetShows19Percent() const
    {
        return desktop::pixelAt (bounds (plugin.wetID).getCentre() - Point (33, 0)).getBrightness() < 0.3f;
    }

    bool presetNameIsDimmed() const
    {
        for (int x = 112; x < 150; ++x)
            if (desktop::pixelAt (onScreen ({ x, presetBox.y })).getBrightness() > 0.7f)
                return false;

        return true;
    }

    /** Plays until the thread is destroyed, and moves the parameter in every block.

        Each move posts a call. The thread waits whenever too many of them are unhandled, so that it cannot outrun the
        message loop, and yet plays on while that loop is busy with a click.
    */
    [[nodiscard]] std::jthread playAndAutomate (const char* id) const
    {
        return std::jthread (
            [this, hostID = instance.infoOf (plugin.parameter (id).title).id] (std::stop_token stop)
            {
                constexpr int mostBlocksAhead = 100;
                const auto blocksAhead = std::make_shared<std::atomic<int>> (0);

                for (int block = 0; ! stop.stop_requested();
                     std::this_thread::sleep_for (std::chrono::milliseconds (1)))
                {
                    if (*blocksAhead >= mostBlocksAhead)
                        continue;

                    auto buffer = noise<float> (2, 64);
                    host::ParameterChanges changes, reported;
                    changes.add (hostID, 0, (block++ % 10) / 10.0);
                    instance.processOnThisThread (buffer, changes, reported);

                    ++*blocksAhead;
                    juce::MessageManager::callAsync ([blocksAhead] { --*blocksAhead; });
                }
            });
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

    EXPECT_TRUE (waitUntil ([&] { return track.wetShows19Percent(); }));
    EXPECT_TRUE (textOf (track.instance.getState()).contains (mapping (20, plugin.wetID, 128, 100).c_str()));
}

TEST_P (RealWindow, TheZoomKeysAndTheGripAskTheHostForANewSize)
{
    const auto widthBecomes = [&] (int width)
    { return waitUntil ([&] { return track.window.getRequestedSize().x == width; }); };

    EXPECT_EQ (track.window.getView().canResize(), Steinberg::kResultFalse);

    const auto focusAndZoomIn = [&]
    {
        desktop::click (track.onScreen (barePanel));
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

    desktop::click (track.onScreen (saveButton));
    ASSERT_TRUE (desktop::answerSaveDialog (plugin.saveDialogTitle, file.getFileName()));
    ASSERT_TRUE (waitUntil ([&] { return file.existsAsFile(); }));

    juce::MemoryBlock saved;
    file.loadFileAsData (saved);
    EXPECT_EQ (textOf (saved), textOf (track.instance.getState()));
}

TEST_P (RealWindow, TheModuleUnloadsWhileItsSaveDialogIsOpen)
{
    desktop::click (track.onScreen (saveButton));
    ASSERT_TRUE (waitUntil ([&] { return desktop::showsSaveDialog (plugin.saveDialogTitle); }));
}

/** For the tests that open their windows themselves. */
struct RealSession : ForEachPlugin
{
};

RUN_FOR_EACH_PLUGIN (RealSession);

TEST_P (RealSession, TypedValuesReachTheHostUnlessTheUserClicksElsewhere)
{
    std::map<std::string, std::function<void (Track&)>> earlierControls {
        { "none", [] (Track&) {} },
        { "the preset box", [] (Track& track) { track.choosePreset (0); } },
    };

    if (plugin.product == lumvanePlugin().product)
        earlierControls["the toggle"] = [] (Track& track)
        { desktop::click (track.bounds ("PhaseStereo").getCentre()); };

    for (const auto& [name, useEarlierControl] : earlierControls)
    {
        SCOPED_TRACE ("earlier control: " + name);
        Track track (plugin);
        const auto playing = track.playAndAutomate (plugin.parameters[0].id);

        const auto centre = track.bounds (plugin.wetID).getCentre();
        const auto fieldIs = [&] (bool open)
        {
            // The knob's pointer can darken one of the two places, but not both.
            const auto isDark = [&] (int x)
            { return desktop::pixelAt (centre + Point (x, -10)).getBrightness() < 0.5f; };
            return waitUntil ([&] { return (isDark (-20) && isDark (20)) == open; });
        };

        for (const auto& [digits, clickInside, commit] :
             { std::tuple ("45", false, true), { "12", false, false }, { "78", true, true } })
        {
            useEarlierControl (track);
            desktop::click (centre, Button::left, 2);
            ASSERT_TRUE (fieldIs (true));
            const auto before = track.wetText();

            if (clickInside)
                desktop::click (centre + Point (25, 0));

            desktop::press (Key::selectAll);
            desktop::typeDigits (digits);

            if (commit)
                desktop::press (Key::enter);
            else
                desktop::click (track.onScreen (barePanel));

            ASSERT_TRUE (fieldIs (false)) << digits;
            EXPECT_EQ (track.wetText(), commit ? juce::String (digits) + ".00 %" : before);
        }
    }
}

TEST_P (RealSession, EveryChosenPresetLoadsWhetherOrNotTheHostAutomates)
{
    // One parameter tells the presets apart. These are its values in the rows of the list.
    const auto* const id = plugin.parameters[0].id;
    std::vector<std::string> values;

    for (const auto& name : plugin.factoryItems)
        values.push_back (std::ranges::find (plugin.factoryPresets, name, &FactoryPreset::name)
                              ->valuesByAscendingID[static_cast<size_t> (plugin.ascendingIDs().indexOf (id))]);

    const auto userRow = static_cast<int> (values.size());
    const auto file = plugin.presetFolder().getChildFile (juce::String ("Mine") + plugin.extension);
    const auto userChunk = chunkWith (param (id, values.emplace_back ("0.5")));
    plugin.presetFolder().deleteRecursively();
    ASSERT_TRUE (file.create() && file.replaceWithData (userChunk.getData(), userChunk.getSize()));

    Track track (plugin);
    desktop::click (track.onScreen (barePanel));

    for (const auto automated : { false, true })
    {
        const auto playing = automated ? track.playAndAutomate (plugin.wetID) : std::jthread();

        const auto expectLoad = [&] (int row, const std::function<void()>& choose)
        {
            SCOPED_TRACE (testing::Message() << "row " << row << (automated ? ", automated" : ", at rest"));
            const auto state = [&] { return textOf (track.instance.getState()); };

            // A mapping is no edit, and yet shows whether the same preset was loaded again.
            const auto mapped = midiLearn (mapping (7, id, 128, 100));
            track.instance.setState (chunkFromText (state().replace ("<MIDI_LEARN/>", mapped).toStdString()));
            ASSERT_TRUE (state().contains (mapped.c_str()));

            choose();
            ASSERT_TRUE (waitUntil ([&] { return state().contains ("<MIDI_LEARN/>"); }));
            EXPECT_TRUE (state().contains (param (id, values[static_cast<size_t> (row)]).c_str())) << state();

            // The name on the screen may still be dimmed from before. After two more moves, one has posted its call.
            for (int moves = 0; automated && moves < 2; ++moves)
                ASSERT_TRUE (waitUntil ([&, before = state()] { return state() != before; }));

            runPostedCalls();
            EXPECT_TRUE (waitUntil ([&] { return track.presetNameIsDimmed() == automated; }));
        };

        for (const auto row : { userRow, userRow, 0, userRow - 1 })
            expectLoad (row, [&] { track.choosePreset (row); });

        // A dimmed name is no selection, so from there the key starts at the top.
        expectLoad (automated ? 0 : userRow, [] { desktop::press (Key::down); });
    }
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
    const auto centre = track.bounds ("PhaseStereo").getCentre();

    // A button acts only when it is let go inside, and the open menu shields it. So the menu is closed first.
    ASSERT_TRUE (track.openMenu ("PhaseStereo"));
    ASSERT_TRUE (repeatUntil ([] { desktop::press (Key::escape); }, [&] { return ! track.showsMenu ("PhaseStereo"); }));
    desktop::moveMouse (centre - Point (40, 0));
    desktop::setButton (Button::right, false);

    ASSERT_TRUE (track.learn ("PhaseStereo"));
    EXPECT_EQ (track.instance.textOf ("PHASE STEREO"), "On");

    desktop::click (centre);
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
