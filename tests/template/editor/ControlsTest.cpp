/*
 * Drives the knobs, the toggle and their context menus with made-up mouse and key events, then
 * checks parameter values, the MIDI learn state and pixels of the painted panel. The fixture opens
 * the editor of lumvanePlugin() and reaches the learn object through the processor, which stays in
 * place when the editor is closed or reopened. Much of the interface reacts later through posted
 * calls or polling, so the tests run those calls or wait for a condition before they look.
 */
#include "tests/support/OpenEditor.h"

namespace tests
{
namespace
{

using Modifier = juce::ModifierKeys;

constexpr auto color = "PhaseColor", wet = "PhaseWetAmount", stereo = "PhaseStereo";

struct Controls : testing::Test, OpenEditor
{
    Controls() : OpenEditor (lumvanePlugin()) {}

    // The press must open the menu before it returns, because the menu is taken straight from the
    // modal state. The reference serves until the menu is dismissed.
    static juce::Component& openMenu (juce::Component& target)
    {
        target.mouseDown (mouseEvent (target, Modifier::rightButtonModifier));
        return *juce::Component::getCurrentlyModalComponent();
    }

    // Counts items from 1: a fresh menu has nothing highlighted, so two presses of the down key
    // reach item 2. The result of the menu arrives as a posted call, hence the last step.
    static void choose (juce::Component& menu, int itemNumber)
    {
        while (--itemNumber >= 0)
            menu.keyPressed (juce::KeyPress (juce::KeyPress::downKey));

        menu.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        runPostedCalls();
    }

    juce::TextEditor& doubleClick (const char* id)
    {
        auto& knob = control (id);
        knob.mouseDoubleClick (mouseEvent (knob, Modifier::leftButtonModifier));
        return find<juce::TextEditor> (panel(), [] (auto& field) { return field.isVisible(); });
    }

    // Paints the panel and not just the target, so the background behind a translucent control is
    // included. The coordinates still count from the target's top left corner.
    juce::Colour pixel (juce::Component& target, int x, int y)
    {
        return panel().createComponentSnapshot (target.getBounds()).getPixelAt (x, y);
    }

    tessilant::MidiLearn& learn = processor->midiLearn;
};

TEST_F (Controls, TheMenuOffersLearningAndClearing)
{
    const auto itemsOf = [] (juce::Component& target)
    {
        auto& menu = openMenu (target);
        juce::StringArray texts;

        // The item components are private to JUCE, so their texts are read through accessibility.
        for (auto* item : menu.getChildren())
            texts.add (item->getAccessibilityHandler()->getTitle());

        menu.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        runPostedCalls();
        return texts;
    };

    EXPECT_EQ (itemsOf (control (color)),
               juce::StringArray ("MIDI Learn (Tournez un bouton !)", "Effacer l'assignation MIDI"));
    EXPECT_EQ (itemsOf (control<tessilant::CustomButton> (stereo)),
               juce::StringArray ("MIDI Learn (Appuyez sur un Pad/Bouton !)", "Effacer l'assignation MIDI"));
    EXPECT_FALSE (learn.isLearning());
}

TEST_F (Controls, TheHighlightFollowsThePendingLearn)
{
    auto& knob = control (color);
    auto& toggle = control<tessilant::CustomButton> (stereo);
    const auto plainCentre = pixel (knob, 40, 40);
    learn.setMappings ({ { 1, { color, 128, 1 } }, { 2, { stereo, 128, 1 } } });

    choose (openMenu (knob), 1);
    ASSERT_TRUE (waitUntil ([&] { return knob.hasLearnHighlight(); }));
    EXPECT_EQ (pixel (knob, 1, 1), juce::Colours::orange);

    // Two layers in this order: red at 0x66 / 255 = 0.4, then orange at 0x4c / 255, about 0.3. An
    // opaque green of g becomes roughly 0.6 g, then 0.42 g + 49, while blue falls to 0.42 of
    // itself. The tolerance of 3 absorbs the rounding.
    const auto tinted = plainCentre.overlaidWith (juce::Colour (0x66ff0000)).overlaidWith (juce::Colour (0x4cffa500));
    EXPECT_NEAR (pixel (knob, 40, 40).getGreen(), tinted.getGreen(), 3);
    EXPECT_NEAR (pixel (knob, 40, 40).getBlue(), tinted.getBlue(), 3);

    choose (openMenu (toggle), 1);
    ASSERT_TRUE (waitUntil ([&] { return toggle.hasLearnHighlight() && ! knob.hasLearnHighlight(); }));
    EXPECT_EQ (pixel (toggle, 1, 1), juce::Colours::orange);
    // The knob is still mapped to controller 1 here, so the tint belongs to the pending learn and
    // not to the mapping.
    EXPECT_EQ (pixel (knob, 40, 40), plainCentre);

    // Clearing one control leaves the learn of another pending, even across a reopening.
    choose (openMenu (knob), 2);
    EXPECT_EQ (learn.getMappings(), (tessilant::MidiMappings { { 2, { stereo, 128, 1 } } }));
    // The pending learn lives in the processor, so a new editor has to pick it up. The knob and
    // toggle found above belong to the old editor, hence the fresh lookup.
    reopen();

    auto& reopened = control<tessilant::CustomButton> (stereo);
    ASSERT_TRUE (waitUntil ([&] { return reopened.hasLearnHighlight(); }));

    choose (openMenu (reopened), 2);
    EXPECT_TRUE (learn.getMappings().empty());
    EXPECT_TRUE (waitUntil ([&] { return ! reopened.hasLearnHighlight(); }));
}

TEST_F (Controls, AChoiceMadeAfterTheWindowClosedIsIgnored)
{
    auto& menu = openMenu (control (color));
    // The menu outlives the control that opened it, so its result must cope with a control that is
    // gone.
    editor = nullptr;
    choose (menu, 1);
    EXPECT_FALSE (learn.isLearning());
}

TEST_F (Controls, TypedEntryShowsTheNumberAndReturnCommitsIt)
{
    show();

    struct Case
    {
        const char* id;
        const char* shown;
        const char* typed;
        float expected;
    };

    // The order matters, since each row starts from the value its predecessor left: 45 typed into
    // the wet knob stores 0.45 and is shown as 45.00 in the next row. 150 ends at 1.0. Text
    // without a usable number gives 0, 0.01 or 2, depending on the parameter.
    const Case cases[] = { { wet, "100.00", "45", 0.45f },
                           { wet, "45.00", "150", 1.0f },
                           { wet, "100.00", "nan", 0.0f },
                           { "PhaseLfoFrequency", "0.10", "2.5 Hz", 2.5f },
                           { "PhaseLfoFrequency", "2.50", "abc", 0.01f },
                           { "PhaseNbStageActive", "4", "", 2.0f } };

    for (const auto& [id, shown, typed, expected] : cases)
    {
        auto& field = doubleClick (id);
        EXPECT_EQ (field.getText(), shown);

        field.setText (typed);
        field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        // The next double click looks for a visible field and would find this one if it had not
        // gone yet.
        ASSERT_TRUE (waitUntil ([&] { return ! field.isVisible(); }));
        EXPECT_NEAR (valueOf (*processor, id), expected, 1.0e-6) << typed;
    }
}

TEST_F (Controls, TypedEntryIsCentredOnTheKnobAndCanBeAbandoned)
{
    show();
    control (wet).setBounds (10, 10, 75, 75);

    const std::function<void (juce::TextEditor&)> exits[] = {
        [] (auto& field) { field.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); },
        [] (auto& field)
        {
            // As when the user turns to another window.
            juce::Component::unfocusAllComponents();
            field.focusLost (juce::Component::focusChangedDirectly);
        },
    };

    for (const auto& leave : exits)
    {
        auto& field = doubleClick (wet);
        // The field is 80 by 24 around a knob of 75 by 75 at (10, 10): 10 + (75 - 80) / 2 = 8 and
        // 10 + (75 - 24) / 2 = 35, with halves cut toward zero.
        EXPECT_EQ (field.getBounds(), Bounds (8, 35, 80, 24));

        field.setText ("12");
        leave (field);
        ASSERT_TRUE (waitUntil ([&] { return ! field.isVisible(); }));
        EXPECT_EQ (valueOf (*processor, wet), 1.0f);
    }
}

TEST_F (Controls, AKnobTurnsOver250PixelsAndAltClickResetsIt)
{
    auto& knob = control (wet);

    knob.mouseDown (mouseEvent (knob, Modifier::leftButtonModifier));
    EXPECT_EQ (valueOf (*processor, wet), 1.0f);

    // Left and down both lower the value, and they add up: 50 + 50 = 100 of 250 pixels is 0.4,
    // which takes 1.0 to 0.6.
    knob.mouseDrag (mouseEvent (knob, Modifier::leftButtonModifier, { -50.0f, 50.0f }));
    EXPECT_NEAR (valueOf (*processor, wet), 0.6, 1.0e-6);
    EXPECT_NO_THROW (find<juce::BubbleComponent> (panel()));
    knob.mouseUp (mouseEvent (knob, Modifier::leftButtonModifier));

    knob.mouseDown (mouseEvent (knob, Modifier::leftButtonModifier | Modifier::altModifier));
    EXPECT_EQ (valueOf (*processor, wet), 1.0f);
}

TEST_F (Controls, TheKnobsPointerShowsItsValue)
{
    auto& knob = control (color);

    // Points 33 pixels from the centre, at -144, 0 and 144 degrees.
    const juce::Point<int> tips[] = { { 20, 66 }, { 40, 7 }, { 59, 66 } };

    for (int position = 0; position < 3; ++position)
    {
        // Positions 0, 1 and 2 set 0, 0.5 and 1, and the dark pointer must then cover the tip of
        // the same number and neither of the others.
        setValue (*processor, color, static_cast<float> (position) / 2.0f);

        for (int tip = 0; tip < 3; ++tip)
            EXPECT_EQ (pixel (knob, tips[tip].x, tips[tip].y).getBrightness() < 0.3f, tip == position)
                << position << tip;
    }
}

TEST_F (Controls, TheToggleAndItsParameterFollowEachOther)
{
    auto& toggle = control<tessilant::CustomButton> (stereo);
    EXPECT_EQ (toggle.getButtonText(), "STEREO");
    EXPECT_LT (pixel (toggle, 6, 24).getBlue(), 40);
    EXPECT_GT (pixel (toggle, 6, 24).getGreen(), 240);

    // triggerClick() posts the click, so neither the parameter nor the picture has changed when it
    // returns.
    toggle.triggerClick();
    ASSERT_TRUE (waitUntil ([&] { return valueOf (*processor, stereo) == 0.0f; }));
    EXPECT_TRUE (waitUntil ([&] { return pixel (toggle, 6, 24) == juce::Colours::black; }));

    // No messages run between this and the check, so the button has to follow within the call.
    setValue (*processor, stereo, 1.0f);
    EXPECT_TRUE (toggle.getToggleState());
}

} // namespace
} // namespace tests
