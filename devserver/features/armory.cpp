// The armory: forging a piece from materials and tokens, collecting it, wearing it, and fusing and dismantling.

#include "app/config/buildingIds.h"
#include "app/rules/equipment.h"
#include "app/rules/equipmentForge.h"
#include "app/util/parameters.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/base.h"
#include "devserver/features/production.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "protocol/equip.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using table::equipment_equip;

// Forges pieces of equipment and keeps what a player owns and wears. A forge paid with credits
// makes its piece at once; a timed one stores the finished item ID and a countdown on the armory's
// production line, where they stay until collect turns them into a piece. A piece has its own ID,
// which the slots refer to, and an item ID made of the table row times 10 plus the quality. The
// track functions compare two states of these lists and report the differences.
constexpr const char* kForging = "forging";
constexpr const char* kNextPiece = "armory-next-piece";
constexpr const char* kNextQuality = "armory-next-quality";
constexpr int kArmory = buildingSlot::kArmory;
// Piece IDs start well above 0, because a slot holding 0 counts as empty.
constexpr int kFirstPieceId = 1001;
/// Units of a material that one fusion takes.
constexpr int kFusionParameter = 93;
constexpr int kMostFusions = 99'999;

// The reference leads into the player's own data, so forge and collect change the line by writing
// to it, although the player is passed as const.
ProductBuItem& lineOf(const Player& player) {
    return required(findBy(player.data().stBuInfo.stProd.vItem, &ProductBuItem::nPos, kArmory));
}

std::vector<eqpData>& piecesOf(const Player& player) {
    return player.user().stEquip.vEqp;
}

// Resizing on each call makes every index below kEquipSlotCount valid, even for an account whose
// list is still empty.
std::vector<EqpSlot>& slotsOf(const Player& player) {
    auto& slots = player.user().stEquippedItems.vSlot;
    slots.resize(rules::kEquipSlotCount);
    return slots;
}

const eqpData& pieceOf(const Player& player, int id) {
    return required(findBy(piecesOf(player), &eqpData::nID, id));
}

bool isWorn(const Player& player, int id) {
    return findBy(slotsOf(player), &EqpSlot::nEqpID, id) != nullptr;
}

int commanderLevel(const Player& player) {
    return player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel;
}

// The next ID lives in the account's notes and only rises here, so a dismantled piece's ID is not
// handed out again. The first piece gets 1001 and leaves 1002 in the note.
int addPiece(Player& player, int itemId) {
    Json& notes = player.account().notes;
    const int id = notes.contains(kNextPiece) ? notes[kNextPiece].asInt() : kFirstPieceId;
    notes.set(kNextPiece, id + 1);
    piecesOf(player).push_back({.nID = id, .nExclID = itemId});
    return id;
}

/// The quality that a journey has fixed for the next forge, or a draw by the chances.
int drawnQuality(Player& player, const std::vector<rules::ForgeSocket>& sockets) {
    Json& notes = player.account().notes;
    // A fixed quality serves one draw: it is erased as it is read, and the forge after it goes by
    // the chances again.
    if (notes.contains(kNextQuality)) {
        const int quality = notes[kNextQuality].asInt();
        notes.erase(kNextQuality);
        return quality;
    }
    // The roll is a fraction below 1, in steps of a millionth: 250,000 becomes 0.25 and 999,999
    // becomes 0.999999.
    const double roll = player.world().random().between(0, 999'999) / 1e6;
    return rules::drawQuality(rules::socketChances(sockets), roll);
}

int armoryBonus(const Player& player) {
    const auto* row = levelRow(player, kArmory);
    return row ? row->building_para1() : 0;
}

/// No piece is being forged, nor waits to be collected.
void requireIdle(const Player& player) {
    const ProductBuItem& line = lineOf(player);
    require(line.nPdExlID == 0 && line.nPdCDID == 0, ErrorCode::BuildingBusy);
}

void forge(Player& player, const CSForgeEquipmentReq& request) {
    const equipment_equip& recipe = required(equipment_equip::find(request.nEquipID));
    const auto chosen = rules::forgeMaterials(recipe, request.vItems);
    require(chosen.has_value());
    const std::map<int, int>& taken = *chosen;
    // Materials, level and an idle line are all checked before the first payment, for both ways of
    // forging.
    for (const auto& [itemId, count] : taken)
        require(player.countOf(itemId) >= count, ErrorCode::NotEnoughItems);
    require(player.building(kArmory).nLevel >= recipe.buildinglv_require(), ErrorCode::LevelTooLow);
    requireIdle(player);

    const auto sockets = rules::filledSockets(recipe, request.vItems);
    const int token = rules::forgeToken(recipe.id());
    const int tokens = rules::forgeTokens(recipe, sockets);
    const int seconds = rules::forgeSeconds(recipe, sockets, armoryBonus(player));
    // The item ID joins row and quality in one number: row 60011 at quality 2 is 600112. The
    // quality is settled here, at the start of the job, not at collection.
    const int pieceItem = recipe.id() * 10 + drawnQuality(player, sockets);

    if (request.bRMB) {
        // Counted before anything is paid, because both the price and the token payment below
        // depend on what was held at the start.
        const int heldTokens = player.countOf(token);
        player.payCredits(static_cast<int64_t>(rules::instantForgePrice(seconds, token, tokens, heldTokens)));
        for (const auto& [itemId, count] : taken)
            player.pay(itemId, count);
        // An instant forge may run short of tokens. With 10 needed and 4 held it takes the 4, and
        // the price was worked out from both numbers.
        player.pay(token, std::min(tokens, heldTokens));
        const int id = addPiece(player, pieceItem);
        player.user().stForgingMaterials.vItems.clear();
        player.send(SCForgeEquipmentResp{.nOK = 1});
        // The same answer that collect sends, since this piece never waits on the line.
        player.send(SCBdRejoinResp{.nPos = kArmory, .nEquipPosID = id});
        return;
    }

    BuildingItem& armory = player.building(kArmory);
    // An armory under upgrade refuses timed jobs. The instant path has already returned by here,
    // so this check does not apply to it.
    require(armory.nState != BUILIDSTATE_UPING, ErrorCode::BuildingBusy);
    require(player.countOf(token) >= tokens, ErrorCode::NotEnoughItems);
    for (const auto& [itemId, count] : taken)
        player.pay(itemId, count);
    player.pay(token, tokens);
    // The cache gets one entry of count 1 for each filled socket, whereas the payment above went
    // by totals per item. trackForgeCache reports these entries one by one.
    auto& cache = player.user().stForgingMaterials.vItems;
    for (const rules::ForgeSocket& socket : sockets)
        cache.push_back({.nItemID = socket.itemId, .nCnt = 1});
    ProductBuItem& line = lineOf(player);
    // The line carries the finished item ID, quality included, and collect hands it to addPiece
    // unchanged.
    line.nPdExlID = pieceItem;
    line.nPdNum = 1;
    line.nPdCDID = player.startCountdown(kForging, seconds, CDFUN_TYPE_TRAIN, kArmory);
    armory.nState = BUILIDSTATE_PROD;
    player.send(SCForgeEquipmentResp{.nOK = 1});
}

/// The piece waits in the armory, its countdown listed at 0, until the city collects it.
void collect(Player& player) {
    ProductBuItem& line = lineOf(player);
    const Countdown* work = player.findCountdown(line.nPdCDID);
    // Refuses an empty line and a job still running. An ended countdown must therefore still be
    // findable, which is why its end handler leaves it alone.
    require(line.nPdExlID != 0 && work && work->hasEnded, ErrorCode::NotPossibleNow);
    // The piece is made while the line still names it; the fields are cleared further down.
    const int id = addPiece(player, line.nPdExlID);
    player.removeCountdown(line.nPdCDID);
    // requireIdle tests nPdExlID, so an item left here would block every later forge.
    line.nPdExlID = line.nPdNum = 0;
    player.building(kArmory).nState = BUILIDSTATE_NULL;
    player.user().stForgingMaterials.vItems.clear();
    player.send(SCBdRejoinResp{.nPos = kArmory, .nEquipPosID = id});
}

void fuse(Player& player, const CSCombineMaterialsReq& request) {
    const int quality = rules::qualityOf(request.nItemID);
    // The top quality is shut out, because a fusion yields the next quality up and there is none
    // above it.
    require(request.nItemID > rewardId::kLastItem && quality >= 1 && quality < rules::kQualityCount);
    require(table::equipment_material::find(rules::rowIdOf(request.nItemID)) != nullptr);
    require(request.nCnt > 0 && request.nCnt <= kMostFusions);
    // The payment is the count times the units per fusion, in 64 bits. If the parameter were 4, 10
    // fusions would take 40 units and give 10.
    player.pay(request.nItemID, int64_t{request.nCnt} * utils::getParaValue(kFusionParameter));
    // Adding 1 to the item ID raises the quality and keeps the material: 500012 becomes 500013.
    player.grant(request.nItemID + 1, request.nCnt);
    player.send(SCCombineMaterialsResp{.nNewItemID = request.nItemID + 1, .nCnt = request.nCnt, .nOK = 1});
}

void dismantle(Player& player, const CSDismantleEquipmentReq& request) {
    // Taken as a copy, since the erase below shifts the vector's elements while its condition
    // still reads this ID.
    const eqpData piece = pieceOf(player, request.nEquipID);
    // A worn piece must come off first, or its slot would keep an ID that no owned piece has.
    require(!isWorn(player, piece.nID), ErrorCode::NotPossibleNow);
    // Each entry of the list yields at least one unit, even where needNum is 0.
    for (const rules::Salvage& salvage : rules::getDisassembleList(piece.nExclID))
        player.grant(salvage.config->id() * 10 + salvage.nLevel, std::max(1, salvage.needNum));
    std::erase_if(piecesOf(player), [&](const eqpData& owned) { return owned.nID == piece.nID; });
    player.send(SCDismantleEquipmentResp{.nOK = 1});
}

void wear(Player& player, int wireSlot, int id) {
    require(wireSlot >= 0 && wireSlot < rules::kEquipSlotCount);
    // The wire counts slots from 0, while the rules and the kinds count from 1. Wire slot 0 is
    // therefore the slot for kind 1.
    const int slot = wireSlot + 1;
    const eqpData& piece = pieceOf(player, id);
    const int rowId = rules::rowIdOf(piece.nExclID);
    const auto& row = required(equipment_equip::find(rowId));
    const int kind = rules::equipKindOf(rowId);
    require(slot <= rules::lastOpenEquipSlot(commanderLevel(player)), ErrorCode::NotOpenYet);
    // A chip fits any slot from kChip upwards; every other kind has the one slot that bears its
    // number.
    require(kind == rules::kChip ? slot >= rules::kChip : slot == kind);
    require(row.equip_lv() <= commanderLevel(player), ErrorCode::LevelTooLow);
    auto& slots = slotsOf(player);
    // Two chips of the same row may not be worn together, whatever their qualities. The target
    // slot is passed over because its chip is about to be replaced, and the piece itself because
    // it may just be moving between slots.
    if (kind == rules::kChip)
        for (int other = rules::kChip; other <= rules::kEquipSlotCount; ++other) {
            const auto* worn = findBy(piecesOf(player), &eqpData::nID, slots[other - 1].nEqpID);
            require(other == slot || !worn || worn->nID == id || rules::rowIdOf(worn->nExclID) != rowId,
                    ErrorCode::NotPossibleNow);
        }
    // A piece that is already worn leaves its old slot, so it never sits in two at once.
    for (EqpSlot& held : slots)
        if (held.nEqpID == id)
            held.nEqpID = 0;
    slots[wireSlot].nEqpID = id;
}

void equipOn(Player& player, const CSEquipOnReq& request) {
    // Must be read before wear changes the slots, or the gain would come out as 0.
    const int64_t before = powerPartsOf(player).equipment;
    wear(player, request.nSlot, request.nEqpID);
    player.send(SCEquipOnResp{.nEqpID = request.nEqpID, .nSlot = request.nSlot});
    // A better piece raises the power, which the base's top bar counts up to.
    if (const int64_t gain = powerPartsOf(player).equipment - before; gain > 0)
        player.send(SCNotfyFPChange{.nAddFP = static_cast<int>(gain)});
}

void equipOff(Player& player, const CSEquipOffReq& request) {
    require(request.nSlotID >= 0 && request.nSlotID < rules::kEquipSlotCount);
    EqpSlot& slot = slotsOf(player)[request.nSlotID];
    require(slot.nEqpID != 0, ErrorCode::NotPossibleNow);
    // The piece stays in the player's list; just the reference to it goes.
    slot.nEqpID = 0;
    player.send(SCEquipOffResp{.nSlotID = request.nSlotID});
}

// What the presets hold.

void grantMaterial(Player& player, int rowId, int quality, int count) {
    // The presets pass computed amounts that can be zero or negative, and those grant nothing.
    if (count > 0)
        player.grant(rowId * 10 + quality, count);
}

/// Every normal material at qualities 1 to 4, though not every quality of each, and a few of the event sets'.
void fillVeteran(Player& player) {
    // The formula spreads counts from 0 to 6. Material 1 at quality 1 gives (5 + 3) % 7 = 1, and
    // at quality 3 it gives 14 % 7 = 0, so that stack is absent.
    for (int material = 1; material <= 15; ++material)
        for (int quality = 1; quality <= 4; ++quality)
            grantMaterial(player, 50000 + material, quality, (material * 5 + quality * 3) % 7);
    // The first weapon's two materials meet its recipe at qualities 3 and 1; fusions have stacks of 9 and 116.
    player.pay(50007 * 10 + 2, player.countOf(50007 * 10 + 2));
    // Paying exactly what is held empties the stack. With qualities 2 to 4 gone, this material is
    // left at quality 1.
    player.pay(50007 * 10 + 3, player.countOf(50007 * 10 + 3));
    player.pay(50007 * 10 + 4, player.countOf(50007 * 10 + 4));
    player.pay(50001 * 10 + 4, player.countOf(50001 * 10 + 4));
    grantMaterial(player, 50001, 3, 2 - player.countOf(50001 * 10 + 3));
    // The last argument is the shortfall, so the stack ends at the wanted size: the formula gave
    // 2, and 7 more make 9.
    grantMaterial(player, 50002, 2, 9 - player.countOf(50002 * 10 + 2));
    grantMaterial(player, 50003, 1, 116 - player.countOf(50003 * 10 + 1));
    for (const int material : {51111, 51112, 51121, 51123, 51131})
        grantMaterial(player, material, 1, 3);
    grantMaterial(player, 51124, 4, 2);

    // The two IDs are kept because the slots below need them. The pieces go in directly, without
    // the checks in wear.
    const int worn[] = {addPiece(player, 600112), addPiece(player, 600162)};
    for (const int itemId : {600121, 600213, 600131, 600261, 600314, 600511})
        addPiece(player, itemId);
    slotsOf(player)[0].nEqpID = worn[0];
    slotsOf(player)[5].nEqpID = worn[1];
}

/// 99 of everything, a piece of every row, and every slot filled with the best of its kind.
void fillMax(Player& player) {
    for (const auto& material : table::equipment_material::rows())
        for (int quality = 1; quality <= rules::kQualityCount; ++quality)
            grantMaterial(player, material.id(), quality, 99);
    std::map<int, int> pieceOfRow;
    int turn = 0;
    // The qualities take turns through the table: the first row gets quality 1, the second 2, and
    // after kQualityCount it starts again at 1.
    for (const auto& row : equipment_equip::rows())
        pieceOfRow[row.id()] = addPiece(player, row.id() * 10 + turn++ % rules::kQualityCount + 1);
    // A second chip of a worn row, to be refused beside it.
    addPiece(player, 601066);
    auto& slots = slotsOf(player);
    // For the kinds below kChip, index and row follow from the kind: kind 1 puts row 60101 at
    // index 0. A row missing from the table would make at() throw.
    for (int kind = 1; kind < rules::kChip; ++kind)
        slots[kind - 1].nEqpID = pieceOfRow.at(60100 + kind);
    // Three different rows, since wear refuses a row that is already worn in another chip slot.
    slots[5].nEqpID = pieceOfRow.at(60106);
    slots[6].nEqpID = pieceOfRow.at(60096);
    slots[7].nEqpID = pieceOfRow.at(60086);
}

void fill(Player& player, const Preset& preset) {
    // Called just to size the list, so that accounts with any other preset get their slots too.
    slotsOf(player);
    if (preset.name == "veteran")
        fillVeteran(player);
    else if (preset.name == "max")
        fillMax(player);
}

// What the client learns of it.

void trackPieces(Changes& changes) {
    // Pairs the pieces by ID. One that is gone shows an item ID of 0 on the new side, so its ID is
    // taken from the old side.
    pairUp(changes.before.user.stEquip.vEqp, changes.after.user.stEquip.vEqp, &eqpData::nID,
           [&](const eqpData& old, const eqpData& now) {
               if (now.nExclID == 0)
                   changes.addItem(EqpPkg_Change_DEL, old.nID, 0);
               else if (old.nExclID != now.nExclID)
                   changes.addItem(EqpPkg_Change_ADD, now.nID, now.nExclID);
           });
}

void trackSlots(Changes& changes) {
    const auto& before = changes.before.user.stEquippedItems.vSlot;
    const auto& after = changes.after.user.stEquippedItems.vSlot;
    for (size_t index = 0; index < after.size(); ++index) {
        // A slot that the earlier list did not have yet counts as empty.
        const int old = index < before.size() ? before[index].nEqpID : 0, now = after[index].nEqpID;
        if (old != now && now == 0)
            changes.addItem(EQUIP_Change_OFF, static_cast<int>(index), 0);
        else if (old != now)
            changes.addItem(EQUIP_Change_ON, static_cast<int>(index), now);
    }
}

/// One change item for each socket of a job that starts, and one when the cache empties.
void trackForgeCache(Changes& changes) {
    const auto& before = changes.before.user.stForgingMaterials.vItems;
    const auto& after = changes.after.user.stForgingMaterials.vItems;
    if (after.empty() && !before.empty())
        changes.addItem(FORGE_MATERIAL_CACHE_CLEAR, 0, 0);
    // Entries past the earlier length are the new ones: a cache that grows from 0 to 3 sends three
    // items.
    for (size_t index = before.size(); index < after.size(); ++index)
        changes.addItem(FORGE_MATERIAL_CACHE_ADD, after[index].nItemID, 1);
}

void armory(Features& features) {
    features.onRequest(forge);
    features.onRequest(fuse);
    features.onRequest(dismantle);
    features.onRequest(equipOn);
    features.onRequest(equipOff);
    // Nothing happens at the end of the countdown; the piece is made when the player collects it.
    features.onCountdownEnd(kForging, [](Player&, const Countdown&) {});
    features.onNewAccount(fill);
    features.track(trackPieces);
    features.track(trackSlots);
    features.track(trackForgeCache);
    onCollect(kArmory, collect);

    // Without a count it adds one piece; the quality is the last digit of the item ID.
    features.command("piece ITEM [COUNT]", [](Player& player, Arguments& args) {
        const int itemId = args.integer();
        require(equipment_equip::find(rules::rowIdOf(itemId)) != nullptr);
        const int quality = rules::qualityOf(itemId);
        require(quality >= 1 && quality <= rules::kQualityCount);
        for (int count = args.isEmpty() ? 1 : args.integer(); count > 0; --count)
            addPiece(player, itemId);
    });
    features.command("wear SLOT ITEM", [](Player& player, Arguments& args) {
        const int slot = args.integer();
        require(slot >= 1 && slot <= rules::kEquipSlotCount);
        // Makes a new piece and puts it straight into the slot, counted from 1 here, without the
        // level and kind checks of wear.
        slotsOf(player)[slot - 1].nEqpID = addPiece(player, args.integer());
    });
    features.command("forge-quality Q", [](Player& player, Arguments& args) {
        const int quality = args.integer();
        require(quality >= 1 && quality <= rules::kQualityCount);
        // Read and erased by the next drawnQuality.
        player.account().notes.set(kNextQuality, quality);
    });
}

REGISTER_FEATURE(armory);

} // namespace
} // namespace brim::server
