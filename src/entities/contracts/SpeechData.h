#pragma once

#include <string>

class ContentNode;

enum class SpeechTrigger { MatchStart, Ability, LoseHitpoints };

/// A line that a fighter may say.
struct SpeechData {
    SpeechTrigger Trigger = SpeechTrigger::MatchStart;
    std::string Text;

    SpeechData(SpeechTrigger trigger, std::string text);
    explicit SpeechData(const ContentNode& node);
};
