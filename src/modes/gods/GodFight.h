#pragma once

#include "entities/statuses/StatusType.h"

#include <string>
#include <vector>

class AIEntityTemplate;
class ContentNode;
class MatchState;

/// A turn of fate that the player may choose: it gives statuses to the hero or the god, or takes them away.
struct GodFightMatchEvent {
    std::string Name;
    /// One entry for each stack.
    std::vector<StatusType> AddedStatusTypes;
    std::vector<StatusType> RemovedStatusTypes;
    bool IsTargetGod = false;

    explicit GodFightMatchEvent(const ContentNode& node);

    /// Does nothing when its target is dead.
    void Trigger(const MatchState& match) const;
    std::string GetDescription() const;
    /// The status that it is about.
    StatusType GetStatus() const;
};

/// A duel with one god, on that god's own board.
struct GodFight {
    /// Its place in the list, from 0.
    int Id = 0;
    std::string Name;
    std::string Description;
    std::string MapName;
    std::string PlayerSpawnHex;
    std::string GodSpawnHex;
    const AIEntityTemplate* GodTemplate = nullptr;
    std::string Backdrop;
    /// Its own, and those of every fight.
    std::vector<GodFightMatchEvent> Events;

    explicit GodFight(const ContentNode& node);
};

/// The fights of content/modes/god-fights.json.
struct GodFightCatalog {
    std::vector<GodFight> Fights;

    GodFightCatalog();

    static const GodFightCatalog& Get();
};
