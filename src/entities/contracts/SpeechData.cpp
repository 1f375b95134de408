/*
 * Builds a line of speech from a trigger and a text, given directly or read from a content node.
 */
#include "entities/contracts/SpeechData.h"

#include "engine/content/Content.h"

SpeechData::SpeechData(SpeechTrigger trigger, std::string text) : Trigger(trigger), Text(std::move(text)) {}

SpeechData::SpeechData(const ContentNode& node)
    : SpeechData(node.Get<SpeechTrigger>("Trigger"), node.Get<std::string>("Text")) {}
