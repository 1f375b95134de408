#pragma once

/// The ids that screens give their transitions: each names one step of opening, closing or launching.
namespace TransitionID {

inline constexpr int TransitionInLaunchID = 97;
inline constexpr int LaunchTransitionID = 100;
inline constexpr int QuitTransitionID = 101;
/// A duel that ends before it started, back to the menu.
inline constexpr int QuitUnstartedTransitionID = 111;
/// A scene uncovering itself as it starts.
inline constexpr int FadeOutTransitionID = 112;
inline constexpr int TutorialLaunchTransID = 150;
inline constexpr int CharacterUIOpenID = 167;
inline constexpr int CharacterUIOutOpenID = 168;
inline constexpr int CharacterUIInCloseID = 169;
inline constexpr int CharacterUIOutCloseID = 170;
inline constexpr int SkillsUIInOpenShowID = 171;
inline constexpr int FirstPickFadeOut = 173;
inline constexpr int PetsUIInOpenShowID = 174;

} // namespace TransitionID
