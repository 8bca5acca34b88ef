/*
 * Checks the geometry of each plug-in's editor window: where the panel, top bar and grip lie, how
 * dragging and zoom keys resize it, what size it reopens at, and which areas it repaints. Window
 * heights include a 40-pixel top bar that does not scale, so the fixed ratio belongs to the panel
 * below it. Both plug-ins run through the same tests, with isLumvane choosing between expected
 * sizes where their ratios or limits differ.
 */
#include "template/editor/CustomResizer.h"
#include "tests/support/OpenEditor.h"

namespace tests
{
namespace
{

using Size = juce::Point<int>;

struct Editor : ForEachEditor
{
    Size size() const { return { editor->getWidth(), editor->getHeight() }; }
    // Sends no typed character, so the editor has to recognise the key by its code. The result
    // tells whether the editor used the key.
    bool pressWithCtrl (int key) { return editor->keyPressed ({ key, juce::ModifierKeys::ctrlModifier, 0 }); }

    void dragGripBy (juce::Point<float> distance)
    {
        juce::Component& grip = find<tessilant::CustomResizer> (*editor);
        grip.mouseDown (mouseEvent (grip, juce::ModifierKeys::leftButtonModifier));
        grip.mouseDrag (mouseEvent (grip, juce::ModifierKeys::leftButtonModifier, distance));
        grip.mouseUp (mouseEvent (grip, juce::ModifierKeys::leftButtonModifier, distance));
    }

    // Compares as a string, since == on two character pointers would compare addresses.
    const bool isLumvane = plugin.product == std::string ("Lumvane");
};

RUN_FOR_EACH_PLUGIN (Editor);

TEST_P (Editor, LaysOutItsPanelAtEverySize)
{
    for (const auto& [panelSize, expected] : plugin.layouts)
    {
        editor->setSize (panelSize.x, panelSize.y + 40);
        EXPECT_EQ (panel().getBounds(), Bounds (0, 40, panelSize.x, panelSize.y));
        // Stops the test on a mismatch, because the loop below dereferences a child for each
        // expected entry.
        ASSERT_EQ (panel().getNumChildComponents(), std::ssize (expected));

        for (size_t i = 0; i < expected.size(); ++i)
        {
            auto* child = panel().getChildComponent (static_cast<int> (i));
            EXPECT_EQ (child->getBounds().toString(), expected[i].toString()) << "child " << i;

            // A child of the wrong type makes the cast to a reference throw, which fails the test
            // too.
            if (i < plugin.controlIDs.size())
                EXPECT_EQ (dynamic_cast<tessilant::MidiLearnControl&> (*child).getParameterID(), plugin.controlIDs[i]);
            else
                EXPECT_EQ (dynamic_cast<juce::Label&> (*child).getTooltip(), "Zoom: CTRL= / CTRL-");
        }
    }

    // Halves go to the even neighbour: 2.5 becomes 2, and 3.5 becomes 4.
    EXPECT_EQ (tessilant::PanelBase::roundScaled (0.5f, 5.0f), 2);
    EXPECT_EQ (tessilant::PanelBase::roundScaled (0.5f, 7.0f), 4);
}

TEST_P (Editor, LaysOutItsTopBarAndGrip)
{
    const auto inWindow = [this] (juce::Component& child)
    { return editor->getLocalArea (&child, child.getLocalBounds()); };
    auto& version = find<juce::Label> (*editor, [] (auto& label) { return label.getText().startsWith ("Version"); });
    auto& grip = find<tessilant::CustomResizer> (*editor);

    EXPECT_EQ (version.getText(), "Version 1.0.13 - Build: Sep 12 2026");
    EXPECT_EQ (saveButton().getTooltip(), "Save user patch");

    // The box takes what is left of the width after 210 pixels, up to 190: 348 - 210 = 138. The
    // grip is a fiftieth of the width, cut to a whole number and at least 15: 799 gives 15, 800
    // gives 16, and 1395 gives 27. The first entry spells out the tuple so that the type of the
    // others is known.
    for (const auto& [width, boxWidth, side] :
         { std::tuple (348, 138, 15), { 799, 190, 15 }, { 800, 190, 16 }, { 1395, 190, 27 } })
    {
        editor->setSize (width, 600);
        EXPECT_EQ (inWindow (saveButton()), Bounds (5, 5, 90, 30));
        EXPECT_EQ (inWindow (presetBox()), Bounds (105, 5, boxWidth, 30));
        EXPECT_EQ (inWindow (version), Bounds (350, 0, 200, 40));
        EXPECT_EQ (inWindow (grip), Bounds (width - side, 600 - side, side, side));
        EXPECT_EQ (editor->getChildren().getLast(), &grip);
    }
}

TEST_P (Editor, TheGripKeepsTheRatioWithinTheWidthLimits)
{
    EXPECT_FALSE (editor->isResizable());

    // Lands on a width of 1000 from either default. The vertical part of the drag has no say, as
    // the height follows from the width.
    dragGripBy ({ static_cast<float> (1000 - plugin.defaultWidth), -200.0f });
    EXPECT_EQ (size(), Size (1000, isLumvane ? 876 : 867));

    dragGripBy ({ 2000.0f, 0.0f });
    EXPECT_EQ (size(), Size (plugin.maximumWidth, 1206));

    dragGripBy ({ -2000.0f, 500.0f });
    EXPECT_EQ (size(), Size (plugin.minimumWidth, 331));

    // With only the bottom edge moving, the height decides.
    editor->setBoundsConstrained (editor->getBounds().withHeight (540));
    EXPECT_EQ (size(), Size (isLumvane ? 597 : 604, 540));
}

TEST_P (Editor, ZoomKeysStopAtTheSmallestWidthAndAtTheDisplay)
{
    ASSERT_EQ (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea, Bounds (1920, 1400));

    struct Case
    {
        int width;
        char key;
        Size lumvane, corvale;
    };

    // A step is a tenth of the width, cut to whole pixels: 697 becomes 766 or 627. A step past a
    // limit leaves the whole size alone, which shows as the height of 500 set beforehand. At 1636
    // the lumvane panel would be about 1368 high, and 1408 with the bar does not fit the display's
    // 1400, while corvale needs 1393 and fits.
    const Case cases[] = {
        { 697, '=', { 766, 680 }, { 766, 673 } },      { 697, '-', { 627, 564 }, { 627, 558 } },
        { 388, '-', { 349, 331 }, { 388, 500 } },      { 369, '-', { 369, 500 }, { 369, 500 } },
        { 1353, '=', { 1488, 1284 }, { 1488, 1271 } }, { 1488, '=', { 1488, 500 }, { 1636, 1393 } }
    };

    for (const auto& each : cases)
    {
        editor->setSize (each.width, 500);
        EXPECT_TRUE (pressWithCtrl (each.key));
        EXPECT_EQ (size().toString(), (isLumvane ? each.lumvane : each.corvale).toString()) << each.width << each.key;
    }

    editor->setSize (697, 500);
    EXPECT_FALSE (editor->keyPressed (juce::KeyPress ('=')));
    EXPECT_FALSE (pressWithCtrl ('+'));
    EXPECT_EQ (editor->getWidth(), 697);

    // On some keyboards "=" needs Shift, and arrives only as the typed character.
    EXPECT_TRUE (
        editor->keyPressed ({ '0', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, '=' }));
    EXPECT_EQ (editor->getWidth(), 766);
}

TEST_P (Editor, ReopensAtItsLastSizeButANewInstanceDoesNot)
{
    const Size initial (plugin.defaultWidth, 623);
    reopen();
    EXPECT_EQ (size(), initial);

    pressWithCtrl ('=');
    const auto zoomed = size();
    ASSERT_NE (zoomed, initial);
    reopen();
    EXPECT_EQ (size(), zoomed);

    // The first editor is still open and zoomed here, so a size shared between instances would
    // show.
    EXPECT_EQ (OpenEditor (plugin).editor->getBounds(), Bounds (initial.x, initial.y));
}

TEST_P (Editor, RepaintsNothingWhileIdleAndOnlyTheKnobThatMoves)
{
    /** A component tells its cached image of every repaint. */
    struct Recorder final : juce::CachedComponentImage
    {
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override { return invalidate ({ 10000, 10000 }); }
        void releaseResources() override {}

        bool invalidate (const Bounds& area) override
        {
            dirty = dirty.getUnion (area);
            // False ends the repaint here, so it does not go on to the window.
            return false;
        }

        Bounds dirty;
    };

    editor->setVisible (true);
    runPostedCalls();

    // The editor takes ownership of the recorder. Setting it causes a repaint of its own, so the
    // area is emptied afterwards.
    auto* recorder = new Recorder();
    editor->setCachedComponentImage (recorder);
    recorder->dirty = {};

    // Long enough for each control to poll several times.
    runMessageLoop (300.0);
    EXPECT_EQ (recorder->dirty, Bounds());

    setValue (*processor, plugin.wetID, 0.1f);
    runPostedCalls();
    // The recorder sees window coordinates, and the panel starts 40 pixels down. As the area is a
    // union, a repaint outside the knob would enlarge it.
    EXPECT_EQ (recorder->dirty, control (plugin.wetID).getBounds().translated (0, 40));
}

} // namespace
} // namespace tests
