/*
 * Times three things for both plug-ins: opening a window, redrawing its panel and repainting one
 * knob. Each benchmark makes a processor and then a Window, which creates the editor and paints it
 * once in full. The two repaint benchmarks keep their window for the whole run and paint just the
 * area concerned.
 */
#include "plugins/corvale/CorvaleAudioProcessor.h"
#include "plugins/lumvane/LumvaneAudioProcessor.h"
#include "template/editor/PanelBase.h"

#include <benchmark/benchmark.h>

// The window is painted into an image, so these need no display and leave out the window system's own time.

namespace
{

using Lumvane = lumvane::LumvaneAudioProcessor;
using Corvale = corvale::CorvaleAudioProcessor;

struct Window
{
    // The processor must outlive the window, as the editor refers to it.
    explicit Window (juce::AudioProcessor& processor) : editor (processor.createEditor())
    {
        paint (editor->getLocalBounds());
    }

    void paint (juce::Rectangle<int> area)
    {
        juce::Graphics g (screen);
        g.reduceClipRegion (area);
        editor->paintEntireComponent (g, true);
    }

    // Searches the direct children and gives the first of the type. There must be one, since the
    // found iterator is dereferenced at once.
    template <typename Type>
    static Type& childOf (juce::Component& parent)
    {
        return dynamic_cast<Type&> (**std::ranges::find_if (parent.getChildren(), [] (auto* child)
                                                            { return dynamic_cast<Type*> (child) != nullptr; }));
    }

    // The order of these members matters: screen takes its size from the editor, and panel is
    // looked up among its children.
    const std::unique_ptr<juce::Component> editor;
    juce::Image screen { juce::Image::RGB, editor->getWidth(), editor->getHeight(), true };
    tessilant::PanelBase& panel = childOf<tessilant::PanelBase> (*editor);
};

template <typename Processor>
void open (benchmark::State& state)
{
    Processor processor;

    // The temporary window dies within the pass, so the time includes closing it.
    for (auto _ : state)
        benchmark::DoNotOptimize (Window (processor).screen);
}

template <typename Processor>
void redrawPanel (benchmark::State& state)
{
    Processor processor;
    Window window (processor);

    for (auto _ : state)
    {
        // Without this the panel's cached image would still be valid, and the pass would time
        // little more than a copy.
        window.panel.getCachedComponentImage()->invalidateAll();
        window.paint (window.panel.getBounds());
    }
}

template <typename Processor>
void repaintKnob (benchmark::State& state)
{
    Processor processor;
    Window window (processor);
    auto& knob = Window::childOf<juce::Slider> (window.panel);

    for (auto _ : state)
    {
        // Where the slider's range holds both values, the passes alternate between 0.2 and 0.7, so
        // there is a new position to draw. No listener is told.
        knob.setValue (knob.getValue() < 0.5 ? 0.7 : 0.2, juce::dontSendNotification);
        window.paint (window.editor->getLocalArea (&knob, knob.getLocalBounds()));
    }
}

// A single first run decodes the artwork, which the later ones find in the image cache.
#define WINDOW_BENCHMARKS(Processor)                                                                                   \
    BENCHMARK (open<Processor>)->Name ("openFirst<" #Processor ">")->Iterations (1)->Unit (benchmark::kMillisecond);   \
    BENCHMARK (open<Processor>)->Name ("openAgain<" #Processor ">")->Unit (benchmark::kMillisecond);                   \
    BENCHMARK (redrawPanel<Processor>)->Unit (benchmark::kMillisecond);                                                \
    BENCHMARK (repaintKnob<Processor>)->Unit (benchmark::kMillisecond)

WINDOW_BENCHMARKS (Lumvane);
WINDOW_BENCHMARKS (Corvale);

} // namespace
