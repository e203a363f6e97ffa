#pragma once

#include <cstdint>

#include "app/data/countdown/Countdown.h"

// What the city's map decides, from plain facts.
namespace brim {

/// A batch is done and waits to be collected. Only the city writes this state, and the server's next one replaces it.
inline constexpr int Build_State_Produce_Over = 100000;

/// All that a building's taps and the button over it depend on.
struct BuildingFacts {
    int slot = 0;
    /// One of the BUILIDSTATE constants, or `Build_State_Produce_Over`.
    int state = 0;
    /// What its type produces, as `uiConfig::BuildingMenu` counts it; 0 for nothing.
    int job = 0;
    bool isBuilt = true;
    bool canBeBuilt = false;
    bool isLocked = false;
    /// Its own kind of thing waits there: a free wish, a rescue or daily reward, materials, allies who need help.
    bool hasSomethingWaiting = false;
    bool canFreeSpeed = false;
    bool canAskHelp = false;
    bool showsBubble = false;
};

enum class TapAction {
    ComingSoon,
    Build,
    Collect,
    FinishFree,
    Wish,
    Rescue,
    ArmoryLocked,
    WorkshopLocked,
    TeleportLocked,
    Harvest,
    Menu,
};

TapAction routeTap(const BuildingFacts& building);

enum class HeadButton {
    none,
    free,
    canHelp,
    produce,
    forge,
    workShop,
    wish,
    rescue,
    dailyTask,
    dailyReward,
    canHelpAll
};

HeadButton headButtonOf(const BuildingFacts& building);

/// What the player brings to an offer.
struct Standing {
    /// The seconds of an upgrade that are free.
    int nFreeBuildTime = 0;
    bool isInAlliance = false;
    bool isPastGuidedUpgrades = true;
};

enum class Offer { None, FreeFinish, AllianceHelp };

/// For the countdown of an upgrade from this level.
Offer upgradeOffer(const Countdown& upgrade, int level, const Standing& player);
/// For research or repairs. Help that `wasOffered` stays, however little time is left.
Offer workOffer(const Countdown& work, bool wasOffered, const Standing& player);

/// What a mine of this capacity holds by the client's clock.
int64_t estimatedHarvest(int capacity, const Countdown& fill);
bool isWorthABubble(const Countdown& fill);
int flyingIconCount(int64_t amount);

} // namespace brim
