#pragma once

#include "board/state/HexMapState.h"

/// A board that shrinks: every few rounds its outer tiles turn into void, with a round's warning.
class ChallengeHexMapState : public HexMapState {
public:
    /// The round's fill comes as the round changes, or, with `isFilledBeforeTheRound`, just before.
    explicit ChallengeHexMapState(EnvironmentType environment = EnvironmentType::Sewer,
                                  bool isFilledBeforeTheRound = false)
        : HexMapState(environment), m_IsFilledBeforeTheRound(isFilledBeforeTheRound) {}

    bool CanBeFilled(int round) const;
    bool CanBeFilledNextRound(int round) const { return CanBeFilled(round + 1); }

    void UpdateAllHexes(const std::vector<HexChange>& changes, float delayIncrease) override;
    int GetNextRoundDangerIndex(const Hex& hex) const override;

protected:
    void OnCreate() override;
    /// Decides this round's fill, which online only one client may do.
    virtual void Fill();
    virtual int GetTurnsToVoidHexes() const;

private:
    /// The two columns or the two rows of a ring.
    struct RingPart {
        int Layer;
        bool IsHorizontal;
    };

    static constexpr int MaxLayer = 6;

    void OnRoundChanged(int round);
    std::vector<RingPart> GetPartsToFill() const;
    void RefreshVoidHighlights();
    bool IsDoomed(const Hex& hex) const;

    bool m_IsFilledBeforeTheRound;
    int m_Round = 0;
    int m_TotalFills = 0;
    std::vector<Hex*> m_NextRoundFillHexes;
};
