#pragma once

#include <array>
#include <cstdint>

namespace tessilant
{

constexpr int plainControllerDomain = 128;
constexpr int sequenceControllerDomain = 16384;

/** One movement of a controller. Plain and 14-bit controllers share one range of numbers. */
struct ControllerEvent
{
    std::uint16_t number, value, domain;
};

enum class AssemblerState
{
    Idle,
    Collecting,
    Complete
};

/** Turns plain control changes and four-message RPN and NRPN sequences, on any channel, into controller events. */
class MidiControllerAssembler
{
public:
    /** True when the message was taken into a sequence or completed an event. */
    bool feed (std::uint8_t status, std::uint8_t controller, std::uint8_t value);

    bool isComplete() const { return state == AssemblerState::Complete; }

    /** Hands over the completed event and goes back to idle. */
    ControllerEvent takeEvent();

private:
    struct Pair
    {
        std::uint8_t controller = 0, value = 0;
    };

    bool continuesSequence (std::uint8_t controller) const;

    int count = 0;
    AssemblerState state = AssemblerState::Idle;
    std::array<Pair, 4> pairs {};
};

} // namespace tessilant
