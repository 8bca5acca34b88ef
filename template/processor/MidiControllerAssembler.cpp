/*
 * Gathers control changes into events. A plain controller completes one at once; a sequence needs
 * four messages in fixed order: number MSB, number LSB, value MSB, value LSB. The caller feeds
 * messages, checks isComplete() and then calls takeEvent(), which tells the two kinds apart by
 * count, zero for a plain one.
 */
#include "template/processor/MidiControllerAssembler.h"

namespace tessilant
{
namespace
{

constexpr std::uint8_t controlChange = 0xb0;
constexpr std::uint8_t dataEntryMsb = 6, dataEntryLsb = 38;
constexpr std::uint8_t nrpnLsb = 98, nrpnMsb = 99, rpnLsb = 100, rpnMsb = 101;

bool belongsToSequences (std::uint8_t controller)
{
    return controller == dataEntryMsb || controller == dataEntryLsb || (controller >= nrpnLsb && controller <= rpnMsb);
}

std::uint16_t fourteenBits (std::uint8_t msb, std::uint8_t lsb)
{
    // An MSB of 2 and an LSB of 5 give 261.
    return static_cast<std::uint16_t> (128 * msb + lsb);
}

} // namespace

bool MidiControllerAssembler::feed (std::uint8_t status, std::uint8_t controller, std::uint8_t value)
{
    // The low four bits hold the channel, so 0xb3 passes as 0xb0 does.
    if ((status & 0xf0) != controlChange)
        return false;

    if (! belongsToSequences (controller))
    {
        pairs[0] = { controller, value };
        // This also abandons a sequence under way.
        count = 0;
        state = AssemblerState::Complete;
        return true;
    }

    if (! continuesSequence (controller))
    {
        *this = {};
        return false;
    }

    pairs[static_cast<std::size_t> (count++)] = { controller, value };
    state = count == std::ssize (pairs) ? AssemblerState::Complete : AssemblerState::Collecting;
    return true;
}

ControllerEvent MidiControllerAssembler::takeEvent()
{
    ControllerEvent event { pairs[0].controller, pairs[0].value, plainControllerDomain };

    if (count != 0)
    {
        event.number = fourteenBits (pairs[0].value, pairs[1].value);
        event.value = fourteenBits (pairs[2].value, pairs[3].value);
        event.domain = sequenceControllerDomain;
    }

    *this = {};
    return event;
}

bool MidiControllerAssembler::continuesSequence (std::uint8_t controller) const
{
    switch (count)
    {
        case 0:
            return controller == nrpnMsb || controller == rpnMsb;
        case 1:
            // Both halves of the number must be of one kind: 98 follows 99, and 100 follows 101.
            return controller == (pairs[0].controller == nrpnMsb ? nrpnLsb : rpnLsb);
        case 2:
            return controller == dataEntryMsb;
        case 3:
            return controller == dataEntryLsb;
        default:
            return false;
    }
}

} // namespace tessilant
