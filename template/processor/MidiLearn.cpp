#include "template/processor/MidiLearn.h"

#include <thread>

namespace tessilant
{

MidiLearn::MidiLearn (juce::AudioProcessorValueTreeState& parameterStore) : apvts (parameterStore) {}

void MidiLearn::handle (ControllerEvent event)
{
    // Only malformed messages, with the top bit of a data byte set, make such a number.
    if (! isReachable (event.number))
        return;

    ++audioThreadCrossings;
    const auto slot = learnOrRaise ((*slotsForAudioThread)[event.number], event);
    ++audioThreadCrossings;

    if (slot.parameter != noParameter)
    {
        const auto scaled = slot.max > 0 ? static_cast<float> (event.value) / static_cast<float> (slot.max) : 0.0f;
        parameterAt (slot.parameter).setValueNotifyingHost (scaled);
    }
}

/** Returns the mapping to apply, which is empty if the event was learnt or has none. */
MidiLearn::Slot MidiLearn::learnOrRaise (std::atomic<Slot>& slot, ControllerEvent event)
{
    if (auto armed = learnParameter.load(); armed != noParameter)
    {
        // The mapping comes first, so that whoever sees the learn end finds it. A newer arming stays pending.
        slot = { event.value, armed, event.domain };
        learnParameter.compare_exchange_strong (armed, noParameter);
        return {};
    }

    auto current = slot.load();

    if (current.parameter == noParameter || event.value <= current.max)
        return current;

    // The exchange fails only if the mapping has just been cleared, and then must not bring it back.
    const Slot raised { event.value, current.parameter, current.learntDomain };
    return slot.compare_exchange_strong (current, raised) ? raised : current;
}

void MidiLearn::arm (const juce::String& parameterID)
{
    learnParameter = indexOf (parameterID);
}

void MidiLearn::cancel (const juce::String& parameterID)
{
    auto expected = indexOf (parameterID);
    learnParameter.compare_exchange_strong (expected, noParameter);
}

bool MidiLearn::isLearning() const
{
    return learnParameter != noParameter;
}

juce::String MidiLearn::learnParameterID() const
{
    const auto armed = learnParameter.load();
    return armed == noParameter ? juce::String() : parameterAt (armed).paramID;
}

void MidiLearn::clearMidiMappingsFor (const juce::String& parameterID)
{
    const auto parameter = indexOf (parameterID);
    const std::scoped_lock lock (otherThreads);

    std::erase_if (midiMappings, [&] (const auto& entry) { return entry.second.ID == parameterID; });

    // An exchange, because the audio thread may be learning the same number for another parameter.
    for (auto& slot : *slots)
        for (auto current = slot.load(); current.parameter == parameter;)
            if (slot.compare_exchange_weak (current, Slot {}))
                break;
}

MidiMappings MidiLearn::getMappings() const
{
    const std::scoped_lock lock (otherThreads);
    auto mappings = midiMappings;
    std::erase_if (mappings, [] (const auto& entry) { return isReachable (entry.first); });

    for (int number = 0; number < sequenceControllerDomain; ++number)
    {
        if (const auto slot = (*slots)[static_cast<size_t> (number)].load(); slot.parameter != noParameter)
        {
            const auto domain = slot.learntDomain != 0 ? slot.learntDomain : midiMappings.at (number).Domain;
            mappings[number] = { parameterAt (slot.parameter).paramID, domain, slot.max };
        }
    }

    return mappings;
}

void MidiLearn::setMappings (MidiMappings mappings)
{
    auto newSlots = std::make_unique<Slots>();

    for (const auto& [number, mapping] : mappings)
        if (isReachable (number))
            (*newSlots)[static_cast<size_t> (number)] = { mapping.Max, indexOf (mapping.ID), 0 };

    const std::scoped_lock lock (otherThreads);
    slotsForAudioThread = newSlots.get();
    waitUntilAudioThreadLeavesSlots();
    slots = std::move (newSlots);
    midiMappings = std::move (mappings);
}

void MidiLearn::waitUntilAudioThreadLeavesSlots() const
{
    const auto crossings = audioThreadCrossings.load();

    while (crossings % 2 == 1 && audioThreadCrossings == crossings)
        std::this_thread::yield();
}

MidiLearn::ParameterIndex MidiLearn::indexOf (const juce::String& parameterID) const
{
    const auto* parameter = apvts.getParameter (parameterID);
    return parameter != nullptr ? static_cast<ParameterIndex> (parameter->getParameterIndex()) : noParameter;
}

juce::RangedAudioParameter& MidiLearn::parameterAt (ParameterIndex index) const
{
    return static_cast<juce::RangedAudioParameter&> (*apvts.processor.getParameters()[index]);
}

} // namespace tessilant
