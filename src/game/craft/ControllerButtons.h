#pragma once

/// The HUD's drive controls that the player's craft behaviour reaches by path.
namespace game::ControllerButtons {

inline constexpr char Gas[] = "HudCanvas/Controller Buttons/Gas";
inline constexpr char Brake[] = "HudCanvas/Controller Buttons/Brake";
inline constexpr char Handbrake[] = "HudCanvas/Controller Buttons/Handbrake";
inline constexpr char ForwardImage[] = "HudCanvas/Controller Buttons/ForwardImage";
inline constexpr char ReverseImage[] = "HudCanvas/Controller Buttons/ReverseImage";
inline constexpr char NeutralImage[] = "HudCanvas/Controller Buttons/NeutralImage";
inline constexpr char Nitro[] = "HudCanvas/Controller Buttons/NOSBoat/NOSimage";

}  // namespace game::ControllerButtons
