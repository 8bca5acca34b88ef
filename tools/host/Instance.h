#pragma once

#include "tools/host/Module.h"
#include "tools/host/ParameterChanges.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

namespace host
{

/** One plug-in on a track: its component and its edit controller. Use it from the message thread only.

    Parameters are named by their titles, and their values are normalised.
*/
class Instance final : private HostObject<vst::IComponentHandler>
{
public:
    struct Setup
    {
        double sampleRate = 48000.0;
        int maximumBlockSize = 512;
        int numChannels = 2;
        bool doublePrecision = false;
    };

    /** The module must outlive the instance. */
    explicit Instance (const Module&);
    ~Instance() override;

    void prepare (const Setup&);

    /** Processes in place, on another thread, with the changes and controllers that were sent since the last block. */
    template <typename Sample>
    void process (juce::AudioBuffer<Sample>&);

    /** The exception: for an audio thread that runs beside the message thread, and brings changes of its own. */
    template <typename Sample>
    void processOnThisThread (juce::AudioBuffer<Sample>&, ParameterChanges& changes, ParameterChanges& reported) const;

    void automate (const juce::String& title, double value);
    void sendController (int number, int value, int channel = 0);

    vst::ParameterInfo infoOf (const juce::String& title) const;
    double valueOf (const juce::String& title) const;
    juce::String textOf (const juce::String& title) const;
    double valueForText (const juce::String& title, const juce::String& text) const;

    juce::MemoryBlock getState() const;
    void setState (const juce::MemoryBlock&);

    vst::IComponent& getComponent() const { return *component; }
    vst::IEditController& getController() const { return *controller; }

private:
    tresult PLUGIN_API beginEdit (vst::ParamID) override { return kResultOk; }
    tresult PLUGIN_API performEdit (vst::ParamID, vst::ParamValue) override;
    tresult PLUGIN_API endEdit (vst::ParamID) override { return kResultOk; }
    tresult PLUGIN_API restartComponent (Steinberg::int32) override { return kResultOk; }

    void deactivate();

    IPtr<vst::IComponent> component;
    IPtr<vst::IAudioProcessor> processor;
    IPtr<vst::IEditController> controller;
    bool active = false;

    ParameterChanges pendingChanges;
    int pendingControllers = 0;

    JUCE_DECLARE_NON_COPYABLE (Instance)
};

} // namespace host
