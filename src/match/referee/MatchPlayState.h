#pragma once

/// Who is in control. The player can act only in `Free`.
enum class MatchPlayState { Free, Spectator, Cinematic };
