#pragma once

/** The keys of saved states, presets and host automation, so even their spelling must never change. */
namespace lumvane::id
{

constexpr auto color = "PhaseColor";
constexpr auto stereo = "PhaseStereo";
constexpr auto lfoAsymetry = "PhaseLfoAsymetry";
constexpr auto nbStageActive = "PhaseNbStageActive";
constexpr auto lfoFrequency = "PhaseLfoFrequency";
constexpr auto wetAmount = "PhaseWetAmount";
constexpr auto spread = "PhaseSpread";

} // namespace lumvane::id
