#pragma once

#include "template/processor/MidiMapping.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <mutex>

namespace tessilant
{

/** The mapping table and the learn state, shared between the audio thread and all the others.

    The audio thread never finds the table busy, so no event is delayed or dropped. It works on a flat array with one
    atomic slot for each controller number: learning a number or raising its maximum is a single atomic write, and the
    array has no structure that could be half changed. A load fills a new array, swaps it in, and frees the old one
    once the audio thread has left it. The other threads take turns through a mutex that the audio thread never
    touches. The learn state is a single atomic, so its flag and its parameter cannot disagree.
*/
class MidiLearn
{
public:
    explicit MidiLearn (juce::AudioProcessorValueTreeState& parameterStore);

    /** Audio thread. Learns the event if a learn is armed, and otherwise applies it. Never waits or allocates. */
    void handle (ControllerEvent);

    /** Message thread. Binds the next controller event to this parameter, in place of any learn that is pending. */
    void arm (const juce::String& parameterID);

    /** Message thread. Ends a pending learn if it is for this parameter. */
    void cancel (const juce::String& parameterID);

    /** Any thread. */
    bool isLearning() const;

    /** Any thread. Empty while no learn is pending. */
    juce::String learnParameterID() const;

    /** Any thread but the audio thread. Leaves the learn state alone. */
    void clearMidiMappingsFor (const juce::String& parameterID);

    /** Any thread but the audio thread. Includes every learn completed before the call. */
    MidiMappings getMappings() const;

    /** Any thread but the audio thread. Replaces the whole table at once. Every mapping names a parameter. */
    void setMappings (MidiMappings);

private:
    using ParameterIndex = std::int16_t;
    static constexpr ParameterIndex noParameter = -1;

    struct alignas (8) Slot
    {
        std::int32_t max = 0;
        ParameterIndex parameter = noParameter;
        std::uint16_t learntDomain = 0; ///< 0 for a loaded mapping, whose domain may be any int.
    };

    static_assert (std::atomic<Slot>::is_always_lock_free);
    using Slots = std::array<std::atomic<Slot>, sequenceControllerDomain>;

    Slot learnOrRaise (std::atomic<Slot>&, ControllerEvent);
    void waitUntilAudioThreadLeavesSlots() const;
    ParameterIndex indexOf (const juce::String& parameterID) const;
    juce::RangedAudioParameter& parameterAt (ParameterIndex) const;

    juce::AudioProcessorValueTreeState& apvts;

    mutable std::mutex otherThreads;
    MidiMappings midiMappings; ///< As loaded. Where a controller can reach a number, its slot overrides this.
    std::unique_ptr<Slots> slots = std::make_unique<Slots>();

    std::atomic<Slots*> slotsForAudioThread { slots.get() };
    std::atomic<unsigned> audioThreadCrossings { 0 }; ///< Odd while the audio thread is in the slots.
    std::atomic<ParameterIndex> learnParameter { noParameter };
};

} // namespace tessilant
