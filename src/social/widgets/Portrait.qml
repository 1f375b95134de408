import hero.avatars

// A player's framed avatar, which leaves taps to the row or card that it stands on.
AvatarItemUI {
    enabled: false
}
