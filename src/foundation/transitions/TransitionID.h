#pragma once

/// The ids that screens give their transitions: each names one step of opening, closing or launching, and several
/// screens share the generic ones.
namespace TransitionID {

inline constexpr int SettingsPanelTransID = 0;
inline constexpr int RoomTransInOpenID = 20;
inline constexpr int RoomTransOutOpenID = 21;
inline constexpr int RoomTransInCloseID = 22;
inline constexpr int RoomTransOutCloseID = 23;
inline constexpr int TransitionOutCloseID = 95;
inline constexpr int TransitionInCloseID = 96;
inline constexpr int TransitionInLaunchID = 97;
inline constexpr int TransitionInOpenID = 98;
inline constexpr int TransitionOutOpenID = 99;
inline constexpr int FadeTransitionID = 99;
inline constexpr int LaunchTransitionID = 100;
inline constexpr int QuitTransitionID = 101;
inline constexpr int ScaleUpTransitionID = 105;
inline constexpr int ScaleDownTransitionID = 106;
inline constexpr int LeaderboardTransitionID = 107;
inline constexpr int QuitBeforeStartTransitionID = 111;
/// A scene uncovering itself as it starts.
inline constexpr int FadeOutTransitionID = 112;
inline constexpr int ScaleUpHexTransitionID = 118;
inline constexpr int ScaleDownHexTransitionID = 119;
inline constexpr int TutorialLaunchTransID = 150;
inline constexpr int ChallengeLaunchTransID = 151;
inline constexpr int TransChallengeInOpenID = 152;
inline constexpr int TransChallengeOutOpenID = 153;
inline constexpr int TransChallengeInCloseID = 154;
inline constexpr int TransChallengeOutCloseID = 155;
inline constexpr int TowerLaunchTransID = 162;
inline constexpr int PetsUIInOpenID = 163;
inline constexpr int PetsUIOutOpenID = 164;
inline constexpr int PetsUIInCloseID = 165;
inline constexpr int PetsUIOutCloseID = 166;
inline constexpr int CharacterUIOpenID = 167;
inline constexpr int CharacterUIOutOpenID = 168;
inline constexpr int CharacterUIInCloseID = 169;
inline constexpr int CharacterUIOutCloseID = 170;
inline constexpr int SkillsUIInOpenShowID = 171;
inline constexpr int HatchMatchRestart = 172;
inline constexpr int FirstPickFadeOut = 173;
inline constexpr int PetsUIInOpenShowID = 174;
inline constexpr int TransRaidInOpenID = 180;
inline constexpr int TransRaidOutOpenID = 181;
inline constexpr int TransRaidInCloseID = 182;
inline constexpr int TransRaidOutCloseID = 183;
inline constexpr int TransRaidLaunchID = 184;
inline constexpr int PvpUIOpenID = 185;
inline constexpr int PvpUIOutOpenID = 186;
inline constexpr int PvpUICloseID = 187;
inline constexpr int PvpUIOutCloseID = 189;
inline constexpr int TransGodFightInOpenID = 190;
inline constexpr int TransGodFightOutOpenID = 191;
inline constexpr int TransGodFightInCloseID = 192;
inline constexpr int TransGodFightOutCloseID = 193;
inline constexpr int TransGodFightLaunchID = 194;
inline constexpr int DraftLaunchTransID = 195;
inline constexpr int ConnectedTransitionID = 999;

/// The two ids of one trip through a covered screen: the cover's, then the uncover's that follows it.
struct FadeSteps {
    int Cover;
    int Uncover;
};

/// The steps with which most menus open and close.
inline constexpr FadeSteps GenericOpen{TransitionInOpenID, TransitionOutOpenID};
inline constexpr FadeSteps GenericClose{TransitionInCloseID, TransitionOutCloseID};

} // namespace TransitionID
