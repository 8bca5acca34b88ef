/*
 * Opens a plugin's editor inside the test process and finds its controls. OpenEditor owns the
 * processor and the editor, and its accessors search the component tree through find() at each
 * call, so a reference from them is valid only until reopen(). mouseEvent() makes events that a
 * test can hand to a component directly, without the real mouse.
 */
#pragma once

#include "template/editor/PanelBase.h"
#include "tests/support/Messages.h"
#include "tests/support/Plugins.h"

namespace tests
{

/** The first descendant of this type that the test accepts. Throws if there is none. */
template <typename Type>
Type& find (
    juce::Component& root, const std::function<bool (Type&)>& accepts = [] (Type&) { return true; })
{
    // A breadth-first search that begins with the root itself, so the match nearest to the root
    // wins. The loop goes by index because the insertion can move the vector's storage.
    std::vector<juce::Component*> queue { &root };

    for (size_t i = 0; i < queue.size(); ++i)
    {
        if (auto* found = dynamic_cast<Type*> (queue[i]); found != nullptr && accepts (*found))
            return *found;

        queue.insert (queue.end(), queue[i]->getChildren().begin(), queue[i]->getChildren().end());
    }

    throw std::runtime_error (std::string ("no such component: ") + typeid (Type).name());
}

inline juce::MouseEvent mouseEvent (juce::Component& target, int modifiers, juce::Point<float> dragged = {})
{
    // The press is at the centre, and the event lies off it by the drag. Without a drag it counts
    // as a plain click.
    const auto start = target.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();

    return { juce::Desktop::getInstance().getMainMouseSource(),
             start + dragged,
             modifiers,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &target,
             &target,
             now,
             start,
             now,
             1,
             ! dragged.isOrigin() };
}

/** A processor in this process, with its editor open and no user presets. */
struct OpenEditor
{
    explicit OpenEditor (const Plugin& plugin) : processor (plugin.create())
    {
        // Two levels above the presets is the folder that all the products share, so this removes
        // the presets of every one. It comes before the editor is created, which therefore starts
        // without them.
        plugin.presetFolder().getParentDirectory().getParentDirectory().deleteRecursively();
        reopen();
    }

    void reopen()
    {
        // Destroyed first, as reset() alone would create the new editor while the old one still
        // existed.
        editor = nullptr;
        editor.reset (processor->createEditor());
    }

    void show()
    {
        editor->setTopLeftPosition (60, 60);
        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        editor->setVisible (true);
    }

    template <typename Control = tessilant::CustomSlider>
    Control& control (const juce::String& id)
    {
        return find<Control> (*editor, [&] (Control& each) { return each.getParameterID() == id; });
    }

    juce::Component& panel() { return find<tessilant::PanelBase> (*editor); }
    juce::ComboBox& presetBox() { return find<juce::ComboBox> (*editor); }
    juce::Button& saveButton() { return find<juce::DrawableButton> (*editor); }

    // Declared before the editor, so that it is destroyed after it.
    std::unique_ptr<tessilant::PluginProcessor> processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

struct ForEachEditor : ForEachPlugin, OpenEditor
{
    ForEachEditor() : OpenEditor (GetParam()) {}
};

} // namespace tests
