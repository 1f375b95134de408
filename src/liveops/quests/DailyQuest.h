#pragma once

#include "contract/GameMode.h"
#include "contract/QuestType.h"
#include "rewards/obtainables/Obtainable.h"

#include <memory>
#include <string>

class ActiveQuest;
class ContentNode;

/// A daily or weekly task as the designers wrote it; the player's attempt at it is an `ActiveQuest`. The kinds are in
/// QuestKinds.cpp.
class DailyQuest {
public:
    int ID = 0;
    std::string QuestName;
    QuestType Type = QuestType::DAILY;
    Obtainable Reward;
    /// It is in every set of its type.
    bool IsPermanent = false;
    int Goal = 1;

    /// Of the node's `Kind`.
    static std::unique_ptr<DailyQuest> Read(const ContentNode& node);

    virtual ~DailyQuest() = default;

    /// Whether it may be drawn for the player as they are now.
    virtual bool CanBeLaunched() const;
    virtual std::string GetDescription() const = 0;
    /// What its card shows of an attempt: "3/10".
    virtual std::string GetProgress(const ActiveQuest& attempt) const;
    virtual int GetProgressValue(const ActiveQuest& attempt) const;
    /// Subscribes `attempt` to whatever advances it.
    virtual void Launch(ActiveQuest& attempt) const = 0;
    /// Its progress from what its preference holds.
    virtual int ReadProgress(int stored) const { return stored; }
    /// The preference that keeps its progress; empty for a kind that keeps none.
    const std::string& GetSaveKey() const { return m_SaveKey; }

protected:
    /// It is drawn only for a player above `aboveLevel`.
    DailyQuest(const ContentNode& node, std::string_view saveKeyPrefix, int aboveLevel = 0);

private:
    std::string m_SaveKey;
    int m_AboveLevel;
};
