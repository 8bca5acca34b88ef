#pragma once

/** The keys of saved states, presets and host automation, so they must never change. */
namespace corvale::id
{

constexpr auto lowGain = "CrvLowGain";
constexpr auto midGain = "CrvMidGain";
constexpr auto highGain = "CrvHighGain";
constexpr auto pattern = "CrvPattern";
constexpr auto dryWet = "CrvDryWet";

} // namespace corvale::id
