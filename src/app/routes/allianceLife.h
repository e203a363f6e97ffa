#pragma once

// The screens of a member's own alliance, beside its main page.

namespace brim::route {

/// The alliance's technologies, by group.
struct UnionTech {};

/// Donating to one alliance technology.
struct UnionTechDonate {
    int technology = 0;
};

/// The alliance's store, its stocked goods and its catalogue.
struct UnionStoreLayer {};

/// The alliance's battles.
struct UnionBattle {};

/// The alliance's past battles, page by page.
struct UnionBattleHistory {};

/// The alliance's territory.
struct UnionTerritoryLayer {};

/// The management menu of the player's own alliance.
struct UnionManagerLayer {};

/// The alliance's settings: its name, tag, language, join conditions and rank titles.
struct UnionManageChangeInfoLayer {};

/// Choosing the alliance's badge.
struct UnionViewBannerLayer {};

/// What has happened in the alliance, page by page.
struct UnionEventLog {};

/// The members by what they have donated.
struct UnionDonateRankLayer {};

} // namespace brim::route
