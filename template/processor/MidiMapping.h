#pragma once

#include "template/processor/MidiControllerAssembler.h"

#include <juce_core/juce_core.h>

#include <map>

namespace tessilant
{

/** What a controller is bound to. The fields are named as the state chunk's attributes. */
struct MidiMapping
{
    juce::String ID;                    ///< The parameter that the controller drives.
    int Domain = plainControllerDomain; ///< Recorded, saved and loaded, but never used for scaling.
    int Max = 0;                        ///< The largest value seen so far, which is the top of the parameter's range.

    bool operator== (const MidiMapping&) const = default;
};

/** By controller number. */
using MidiMappings = std::map<int, MidiMapping>;

/** A loaded table may also hold numbers that no controller has. */
inline bool isReachable (int controllerNumber)
{
    return juce::isPositiveAndBelow (controllerNumber, sequenceControllerDomain);
}

} // namespace tessilant
