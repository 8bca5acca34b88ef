/*
 * Hosts one VST3 plug-in without a window or an audio device. The constructor creates the
 * component and its controller and connects them, prepare() sets the format and activates them,
 * and process() then runs blocks in place. Parameter changes from automate(), sendController() and
 * performEdit() gather in pendingChanges until the next block delivers them, and what the
 * processor reports goes back to the controller. Call prepare() before the first block, and again
 * whenever the setup changes.
 */
#include "tools/host/Instance.h"

#include "tools/host/StateStream.h"

#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <future>

namespace host
{
namespace
{

// A single static object serves all instances as their host context, so it outlives the plug-ins
// that were given its address.
struct Application final : HostObject<vst::IHostApplication>
{
    Application() : HostObject (vst::IHostApplication_iid) {}

    tresult PLUGIN_API getName (vst::String128 name) override
    {
        fromString ("Tessilant development host", name);
        return kResultOk;
    }

    /** Component and controller are connected directly, so they need no message objects. */
    tresult PLUGIN_API createInstance (Steinberg::TUID, Steinberg::TUID, void**) override
    {
        return Steinberg::kNotImplemented;
    }
} application;

template <typename Interface>
IPtr<Interface> create (const Module& module, const Steinberg::TUID classID, const Steinberg::TUID interfaceID)
{
    void* object = nullptr;
    require (module.getFactory().createInstance (classID, interfaceID, &object) == kResultOk,
             "the module cannot create its plug-in");

    // createInstance hands over one reference, which owned adopts without adding another. The
    // object must be initialized before anything else is asked of it.
    auto result = Steinberg::owned (static_cast<Interface*> (object));
    require (result->initialize (&application) == kResultOk, "the plug-in refused to start");
    return result;
}

IPtr<vst::IConnectionPoint> connectionOf (Steinberg::FUnknown& object)
{
    return query<vst::IConnectionPoint> (object, vst::IConnectionPoint_iid);
}

} // namespace

Instance::Instance (const Module& module) : HostObject (vst::IComponentHandler_iid)
{
    const auto classes = module.getClasses();
    // Takes the first class in the audio effect category, as a module can also list others, such
    // as controllers.
    const auto effect = std::ranges::find (classes, std::string_view (kVstAudioEffectClass),
                                           [] (const auto& info) { return std::string_view (info.category); });
    require (effect != classes.end(), "the module holds no audio effect");

    component = create<vst::IComponent> (module, effect->cid, vst::IComponent_iid);
    processor = query<vst::IAudioProcessor> (*component, vst::IAudioProcessor_iid);

    Steinberg::TUID controllerID {};
    // The controller is a separate object, and the component names the class to create it from.
    component->getControllerClassId (controllerID);
    controller = create<vst::IEditController> (module, controllerID, vst::IEditController_iid);
    // From here on, edits made in the controller arrive in performEdit().
    controller->setComponentHandler (this);

    // Each call tells only one side about its peer, so both are needed.
    connectionOf (*component)->connect (connectionOf (*controller));
    connectionOf (*controller)->connect (connectionOf (*component));
}

// Undoes the setup in reverse: processing stops first, then the two halves are disconnected, and
// only then terminated.
Instance::~Instance()
{
    deactivate();
    connectionOf (*component)->disconnect (connectionOf (*controller));
    connectionOf (*controller)->disconnect (connectionOf (*component));
    controller->terminate();
    component->terminate();
}

void Instance::prepare (const Setup& setup)
{
    // VST3 allows the bus arrangement and the processing setup to change only while the component
    // is inactive.
    deactivate();

    // Any channel count other than 1 is requested as stereo.
    auto speakers = setup.numChannels == 1 ? vst::SpeakerArr::kMono : vst::SpeakerArr::kStereo;
    require (processor->setBusArrangements (&speakers, 1, &speakers, 1) == kResultOk, "the channel layout was refused");

    vst::ProcessSetup processSetup { vst::kRealtime, setup.doublePrecision ? vst::kSample64 : vst::kSample32,
                                     setup.maximumBlockSize, setup.sampleRate };
    require (processor->setupProcessing (processSetup) == kResultOk, "the sample rate or precision was refused");

    // These results are not checked, so a plug-in without an event input can still be prepared.
    component->activateBus (vst::kAudio, vst::kInput, 0, true);
    component->activateBus (vst::kAudio, vst::kOutput, 0, true);
    component->activateBus (vst::kEvent, vst::kInput, 0, true);
    component->setActive (true);
    processor->setProcessing (true);
    active = true;
}

void Instance::deactivate()
{
    // Clears the flag as it reads it, so a repeated call, or one before prepare(), does nothing.
    if (std::exchange (active, false))
    {
        processor->setProcessing (false);
        component->setActive (false);
    }
}

template <typename Sample>
void Instance::processOnThisThread (juce::AudioBuffer<Sample>& buffer,
                                    ParameterChanges& changes,
                                    ParameterChanges& reported) const
{
    constexpr auto isDouble = std::is_same_v<Sample, double>;
    // The cast only removes const from the array of pointers, as the VST3 structure expects it.
    // The samples were writable already.
    auto** channels = const_cast<Sample**> (buffer.getArrayOfWritePointers());

    vst::AudioBusBuffers bus;
    bus.numChannels = buffer.getNumChannels();

    if constexpr (isDouble)
        bus.channelBuffers64 = channels;
    else
        bus.channelBuffers32 = channels;

    vst::ProcessData data;
    data.symbolicSampleSize = isDouble ? vst::kSample64 : vst::kSample32;
    data.numSamples = buffer.getNumSamples();
    data.numInputs = data.numOutputs = 1;
    // Input and output are the same bus, so the plug-in overwrites the buffer it reads from.
    data.inputs = data.outputs = &bus;
    data.inputParameterChanges = &changes;
    data.outputParameterChanges = &reported;

    require (processor->process (data) == kResultOk, "the plug-in refused a block");
}

template <typename Sample>
void Instance::process (juce::AudioBuffer<Sample>& buffer)
{
    // Belongs to this call but is filled on the other thread. Waiting for the result keeps it
    // alive long enough and passes on an exception from a refused block.
    ParameterChanges reported;

    // A plug-in takes other paths when its audio thread is also the message thread, which in a real host it is not.
    std::async (std::launch::async, [&] { processOnThisThread (buffer, pendingChanges, reported); }).get();

    // Cleared once the block has gone through, so no change is sent twice and the next controllers
    // start at sample 0 again.
    pendingChanges.queues.clear();
    pendingControllers = 0;

    // The controller holds a single value per parameter, so only the last point of each queue
    // matters.
    for (const auto& queue : reported.queues)
        if (! queue.points.empty())
            controller->setParamNormalized (queue.id, queue.points.back().second);
}

// The templates are defined in this source file, so code elsewhere can link only to the
// instantiations made here.
template void Instance::processOnThisThread (juce::AudioBuffer<float>&, ParameterChanges&, ParameterChanges&) const;
template void Instance::process (juce::AudioBuffer<float>&);
template void Instance::process (juce::AudioBuffer<double>&);

void Instance::automate (const juce::String& title, double value)
{
    const auto id = infoOf (title).id;
    // The controller is told directly, while the processor learns of the value with the next
    // block.
    controller->setParamNormalized (id, value);
    pendingChanges.add (id, 0, value);
}

// Unlike automate(), this only queues the change and leaves the controller's own value alone. A
// value of 64 is sent as 64 / 127, about 0.504, and the third controller before a block falls on
// sample 2.
void Instance::sendController (int number, int value, int channel)
{
    // VST3 has no controller messages: the plug-in names a hidden parameter that stands for each controller.
    vst::ParamID id {};
    const auto result = query<vst::IMidiMapping> (*controller, vst::IMidiMapping_iid)
                            ->getMidiControllerAssignment (0, static_cast<Steinberg::int16> (channel),
                                                           static_cast<vst::CtrlNumber> (number), id);
    require (result == kResultOk, "the plug-in takes no controllers");

    // One sample apart, which is all that keeps different controllers in order.
    pendingChanges.add (id, pendingControllers++, value / 127.0);
}

tresult Instance::performEdit (vst::ParamID id, vst::ParamValue value)
{
    pendingChanges.add (id, 0, value);
    return kResultOk;
}

vst::ParameterInfo Instance::infoOf (const juce::String& title) const
{
    vst::ParameterInfo info {};

    // Ends at the first index the controller refuses. The title must match exactly, and the first
    // match wins.
    for (int i = 0; controller->getParameterInfo (i, info) == kResultOk; ++i)
        if (toString (info.title) == title)
            return info;

    throw std::runtime_error ("there is no parameter called " + title.toStdString());
}

double Instance::valueOf (const juce::String& title) const
{
    return controller->getParamNormalized (infoOf (title).id);
}

juce::String Instance::textOf (const juce::String& title) const
{
    vst::String128 text {};
    controller->getParamStringByValue (infoOf (title).id, valueOf (title), text);
    return toString (text);
}

// Only converts the text to a normalized value. The parameter itself does not change.
double Instance::valueForText (const juce::String& title, const juce::String& text) const
{
    vst::String128 typed {};
    fromString (text, typed);

    auto value = 0.0;
    require (controller->getParamValueByString (infoOf (title).id, typed, value) == kResultOk, "the text was refused");
    return value;
}

juce::MemoryBlock Instance::getState() const
{
    StateStream stream;
    require (component->getState (&stream) == kResultOk, "the plug-in gave no state");
    return stream.bytes;
}

void Instance::setState (const juce::MemoryBlock& state)
{
    // Reading moves a stream's position, so each side gets a stream of its own that starts at the
    // beginning.
    StateStream forComponent (state), forController (state);
    component->setState (&forComponent);
    controller->setComponentState (&forController);
}

} // namespace host
