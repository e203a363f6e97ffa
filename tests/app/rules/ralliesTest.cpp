#include <gtest/gtest.h>

#include "app/rules/rallies.h"

namespace brim::rules {
namespace {

// A phase's bar is the share of its time that has run. A battle can carry a phase of no length, or one whose end lies
// before its start, and such a bar reads full instead of dividing by zero.
TEST(PhaseDone, SharesOfAPhaseAndPhasesOfNoLength) {
    struct Case {
        double start, end, now, done;
    };
    for (const auto& [start, end, now, done] : std::vector<Case>{
             {100, 200, 100, 0},
             {100, 200, 125, 0.25},
             {100, 200, 200, 1},
             {100, 200, 260, 1},
             {100, 200, 40, 0},
             {100, 100, 100, 1},
             {200, 100, 150, 1},
         })
        EXPECT_DOUBLE_EQ(phaseDone(start, end, now), done) << start << " to " << end << " at " << now;
}

// The rights on a rally's screen, by the table of who may do what: player 1 leads, 2 is a member and 3 is another
// player of the alliance. A troop is the leader's own (1), the viewer's own, or a third member's (4).
TEST(RallyRights, WhoMayDoWhat) {
    constexpr int kLeader = 1, kMember = 2, kOther = 3, kThird = 4;
    const RallyPhase waiting{.hasTimeLeft = true};
    const RallyPhase arrived{.hasTimeLeft = true, .isMemberArrived = true};
    const RallyPhase setOut{.isSetOut = true, .isMemberArrived = true};
    const RallyPhase defending{.hasTimeLeft = true, .isDefending = true};
    struct Case {
        RallyAction action;
        int viewer, member;
        RallyPhase phase;
        bool allowed;
    };
    for (const auto& [action, viewer, member, phase, allowed] : std::vector<Case>{
             {RallyAction::disband, kLeader, 0, waiting, true},
             {RallyAction::disband, kLeader, 0, RallyPhase{}, false},
             {RallyAction::disband, kLeader, 0, setOut, false},
             {RallyAction::disband, kMember, 0, waiting, false},
             {RallyAction::disband, kOther, 0, waiting, false},
             {RallyAction::join, kLeader, 0, waiting, false},
             {RallyAction::join, kMember, 0, waiting, true},
             {RallyAction::join, kOther, 0, waiting, true},
             {RallyAction::join, kOther, 0, setOut, false},
             {RallyAction::speedUp, kLeader, kThird, waiting, true},
             {RallyAction::speedUp, kLeader, kLeader, waiting, false},
             {RallyAction::speedUp, kMember, kMember, waiting, true},
             {RallyAction::speedUp, kMember, kThird, waiting, false},
             {RallyAction::speedUp, kOther, kThird, waiting, false},
             {RallyAction::speedUp, kLeader, kThird, arrived, false},
             {RallyAction::sendBack, kLeader, kThird, arrived, true},
             {RallyAction::sendBack, kLeader, kLeader, arrived, false},
             {RallyAction::sendBack, kMember, kMember, arrived, true},
             {RallyAction::sendBack, kMember, kThird, arrived, false},
             {RallyAction::sendBack, kOther, kThird, arrived, false},
             {RallyAction::sendBack, kLeader, kThird, waiting, false},
             {RallyAction::sendBack, kLeader, kThird, setOut, false},
             {RallyAction::reinforce, kLeader, 0, defending, false},
             {RallyAction::reinforce, kMember, 0, defending, true},
             {RallyAction::reinforce, kOther, 0, defending, true},
             {RallyAction::reinforce, kOther, 0, waiting, false},
         })
        EXPECT_EQ(rallyAllows(action, viewer, kLeader, member, phase), allowed)
            << static_cast<int>(action) << " by " << viewer << " on " << member;
}

} // namespace
} // namespace brim::rules
