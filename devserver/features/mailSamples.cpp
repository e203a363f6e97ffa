// The mails that the presets hold, and the command `mail`, which delivers a new one of any kind.

#include "devserver/core/Feature.h"
#include "devserver/features/mail.h"
#include "devserver/features/mailbox.h"
#include "platform/base/Json.h"
#include "protocol/json.h"
#include "protocol/mail.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using namespace mails;

// Builds sample mails as JSON bodies or report structures and files them through a Postman. The
// small builders at the top make the common parts, the middle ones make one body for each kind of
// mail, and two users stand at the end: fillMailbox, which stocks a new account with mails of
// staggered ages, and deliverOne, which makes a single mail, lays the command's JSON over it and
// delivers it. The siege report of the running game is built here as well, from the same body as
// the samples.
constexpr int kAllianceOfInvitations = 7001;
constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

// Each text is wrapped in an object with the single member "s", the form that both "paras" and
// "tiPara" hold.
Json column(std::string text) {
    return Json::object({{"s", std::move(text)}});
}

Json columns(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const std::string& text : texts)
        list.push(column(text));
    return list;
}

// The count is that of the entries, not of the goods: {1, 20000}, {2, 20000}, {11101, 2} gives
// nCnt 3. Claiming a mail walks through vRewards and grants each entry.
Json goods(std::initializer_list<std::pair<int, int>> items) {
    Json list = Json::array();
    for (const auto& [id, count] : items)
        list.push(Json::object({{"nExlID", id}, {"nCnt", count}}));
    return Json::object({{"nCnt", static_cast<int>(items.size())}, {"vRewards", std::move(list)}});
}

/// A mail written from a template of the client's table, with the texts that fill its holes.
Json templated(int row, int subType, const std::vector<std::string>& content,
               const std::vector<std::string>& title = {}) {
    // Both counts are taken from the lists they describe, so they can't drift apart. The empty
    // "rewords" is what withGoods replaces.
    return Json::object({{"subType", subType},
                         {"bTrans", 1},
                         {"exlid", row},
                         {"nColCnt", static_cast<int>(content.size())},
                         {"paras", columns(content)},
                         {"nTiCnt", static_cast<int>(title.size())},
                         {"tiPara", columns(title)},
                         {"rewords", Json::object({{"nCnt", 0}})}});
}

// Sets the goods together with the mark isCanGet, without which claim in mail.cpp would grant
// nothing.
Json withGoods(Json body, Json attachment) {
    body.set("isCanGet", 1);
    body.set("rewords", std::move(attachment));
    return body;
}

/// Merges the members of `extra` into `into`, at any depth.
void merge(Json& into, const Json& extra) {
    // Only two objects are merged; anything else, a list included, is replaced whole. Laying {"a":
    // {"b": 5}} over {"a": {"b": 1, "c": 2}} gives {"a": {"b": 5, "c": 2}}.
    if (!extra.isObject() || !into.isObject()) {
        into = extra;
        return;
    }
    for (const auto& [key, value] : extra.members()) {
        // Works on a copy of the member and puts it back, so the recursion reaches any depth while
        // `into` is changed only through set.
        Json member = into[key];
        merge(member, value);
        into.set(key, std::move(member));
    }
}

SIcon head(int portrait, int pid) {
    return {.nType = ICON_TYPE_System, .nIconID = portrait, .pid = pid};
}

// The place is packed into one number: x 512 and y 498 give 5120498. `scale` multiplies every loss
// and count alike, so the enemy's side at 2 has a powerLoss of -25000.
BattleSideInfo side(std::string name, std::string tag, int x, int y, SIcon icon, int scale) {
    return {.name = std::move(name),
            .gStName = std::move(tag),
            .nPos = x * 10000 + y,
            .stIcon = icon,
            .killNum = 820 * scale,
            .lossNum = 310 * scale,
            .hurtNum = 145 * scale,
            .lossTrapNum = 40 * scale,
            .surviveNum = 2400 * scale,
            .powerLoss = -12500 * scale};
}

// All ships of a fleet get the same figures, and a larger scale keeps their proportions.
FightFormation formation(std::string name, std::initializer_list<int> ships, int scale) {
    FightFormation fleet{.name = std::move(name)};
    for (const int ship : ships)
        fleet.vFormationUnit.push_back(
            {.id = ship, .t = 500 * scale, .h = 40 * scale, .k = 120 * scale, .s = 430 * scale, .l = 30 * scale});
    return fleet;
}

// Two views have to agree here. mineInfo and enemyInfo follow the player, so he is always "mine",
// while battleDetail holds the attackers and defenseDetail the defenders, so the names in them
// swap with `defended`.
CFightResultInfo battle(bool defended, bool won, bool isRally = false) {
    const std::string me = "Commander";
    CFightResultInfo report{.subType = EMAIL_SUB_TYPE_FIGHT,
                            .sBatUid = "B-2026-0302-1147",
                            .isWin = won ? 1 : 0,
                            .isDefense = defended ? 1 : 0};
    report.mineInfo = side(me, "", 512, 498, head(1, 0), 1);
    report.enemyInfo = side("Vex Calder", "ORB", 7, 42, head(3, 9001), 2);
    // The sign follows the outcome: a win shows resources gained, a defeat resources lost. The
    // last entry is 5 either way.
    report.mineResInfo.vGainInfo = {{.id = 1, .plunderNum = won ? 125000 : -82000, .bNum = 200000},
                                    {.id = 2, .plunderNum = won ? 96000 : -40000, .bNum = 200000},
                                    {.id = 3, .plunderNum = won ? 18000 : -5000, .bNum = 50000},
                                    {.id = 0, .plunderNum = won ? 2200 : -900, .bNum = 10000},
                                    {.id = 100, .plunderNum = 5, .bNum = 10}};
    report.mineForcesAttr.vAttr = {{1000, 155}, {1009, 150}, {1010, 80}, {2002, 12}};
    report.enemyForcesAttr.vAttr = {{1000, 60}, {1011, 45}};
    auto attackers =
        AllFightFormations{.vFormation = {formation(defended ? "Vex Calder" : me, {90000001, 90000012, 90000023}, 1)}};
    // The two helpers join the attackers, so a rally is shown on the attacking side whoever the
    // player is.
    if (isRally) {
        attackers.vFormation.push_back(formation("Ilse Marrow", {90000002, 90000014}, 2));
        attackers.vFormation.push_back(formation("Quen Dusk", {90000003}, 1));
    }
    auto defenders =
        AllFightFormations{.vFormation = {formation(defended ? me : "Vex Calder", {90000004, 90000011}, 1)}};
    defenders.vFormation.front().vFormationUnit.push_back({.id = 90000009, .t = 1, .k = 64, .l = 3});
    defenders.vFormation.front().vFormationUnit.push_back({.id = 90000019, .t = 1, .k = 130, .l = 5});
    report.battleDetail = attackers;
    report.defenseDetail = defenders;
    // Only a lost defence fills these three; in the other reports they keep their defaults.
    if (defended && !won) {
        report.nBrTime = 1800;
        report.nCurDef = 3400;
        report.nMaxDef = 12000;
    }
    return report;
}

CFightResultInfo battleAgainstBuilding(int buildingType, bool won) {
    // Begins with an attack by the player, then changes only the enemy's icon and name, so the tag
    // "ORB" of the enemy's side remains.
    CFightResultInfo report = battle(false, won);
    report.enemyInfo.stIcon = {.nType = buildingType, .nIconID = 4};
    report.enemyInfo.name = "";
    return report;
}

EmailDetectPara scout(bool isOwn, bool estimates) {
    // The mark goes on all four resources and on the first property; the second property and the
    // forces are the same with or without estimates.
    const int blur = estimates ? 1 : 0;
    EmailDetectPara body{.subType = isOwn ? EMAIL_SUB_TYPE_DETECT : EMAIL_SUB_TYPE_BEDETECT,
                         .x = 12,
                         .y = 345,
                         .tarType = 401,
                         .playerName = "Vex Calder",
                         .stIcon = head(3, 9001)};
    body.resData.vResUnit = {{.id = 1, .had = 410000, .unCollect = 3200, .nBlur = blur},
                             {.id = 2, .had = 380000, .unCollect = 2100, .nBlur = blur},
                             {.id = 3, .had = 52000, .unCollect = 400, .nBlur = blur},
                             {.id = 0, .had = 4100, .unCollect = 90, .nBlur = blur}};
    body.vProperty.vProperty = {{.id = 4, .value = 8400, .nBlur = blur}, {.id = 5, .value = 12000}};
    body.vforces.vForces = {{.id = 6, .vTeam = {{90000001, 1200}, {90000012, 640}, {90000023, 90}}},
                            {.id = 7, .vTeam = {{90000002, 300}}},
                            {.id = 8, .vTeam = {{90000005, 80}, {90000006, 40}}},
                            {.id = 9, .vTeam = {{0, 3}, {0, 5}, {0, 6}}}};
    return body;
}

EmailDetectBu fortScout(int buildingType) {
    // The building's type only reaches the icon; place, defence and garrison are the same for
    // every fort.
    EmailDetectBu body{.subType = EMAIL_SUB_TYPE_DETECTBU,
                       .sGangShortName = "ORB",
                       .sGangName = "Orbital Wardens",
                       .stIcon = {.nType = buildingType, .nIconID = 5}};
    body.stDefInfo = {.nPos = 300 * 10000 + 301, .nDefCur = 52000, .nDefMax = 80000};
    body.stDefInfo.vForce = {
        {.nTpID = 51, .strName = "Vex Calder", .stIcon = head(3, 9001), .vForce = {{90000001, 900}, {90000012, 300}}},
        {.nTpID = 52, .strName = "Ilse Marrow", .stIcon = head(5, 9002), .vForce = {{90000023, 450}}},
    };
    return body;
}

Json invitation(std::string alliance, std::string commander, int power) {
    // The two names are copied into the template before they are moved into members below. Moving
    // them first would leave the template's texts without their contents.
    Json body = templated(9, EMAIL_SUB_TYPE_INVIDE, {commander, alliance});
    body.set("UnionName", std::move(alliance));
    body.set("commander", std::move(commander));
    body.set("unionPower", power);
    body.set("curNum", 38);
    body.set("totalNum", 50);
    // Has to be 0, as answerInvitation accepts only an invitation that is still unanswered.
    body.set("nOpt", 0);
    // Every sample invitation leads to this one alliance, whatever name its text shows.
    body.set("gangID", kAllianceOfInvitations);
    return body;
}

Json resourceReport(int resource, int level, int gain, bool withDrops) {
    // The level also shifts x, so reports of different levels name different points: level 4 lies
    // at 244.
    Json body =
        Json::object({{"x", 240 + level}, {"y", 118}, {"ResouceType", resource}, {"Level", level}, {"Gain", gain}});
    if (withDrops)
        body.set("stDrop", Json::object({{"nCnt", 2},
                                         {"vItems", Json::array({Json::object({{"id", 11101}, {"num", 2}}),
                                                                 Json::object({{"id", 500012}, {"num", 1}})})}}));
    return body;
}

Json monsterReport(int level, bool won, int drops) {
    Json items = Json::array();
    // Odd entries get 500013 and even ones 11101 + n % 3, each with a count of n + 1. Three drops
    // are therefore 1 of 11101, 2 of 500013 and 3 of 11103.
    for (int n = 0; n < drops; ++n)
        items.push(Json::object({{"id", n % 2 ? 500013 : 11101 + n % 3}, {"num", 1 + n}}));
    return Json::object({{"x", 301},
                         {"y", 77},
                         {"MonsterID", 10000 + level},
                         {"Level", level},
                         {"Win", won ? 1 : 0},
                         {"Damage", 48},
                         {"Power", won ? 1200 : -800},
                         {"Alive", 952},
                         {"dropGroup", Json::object({{"nCnt", drops}, {"vItems", std::move(items)}})},
                         {"isFirstKill", won && level == 2 ? 1 : 0}});
}

// All figures grow with the wave. Wave 3 gives alien 20003, 52 aliens, 39 kills and 4500 points.
// Points passed by the caller replace the formula, even when they are 0, while the kill rate stays
// between 75 and 94.
Json siegeReport(int wave, bool won, int when, std::optional<int> points = {}) {
    return Json::object({{"nWin", won ? 1 : 0},
                         {"nTimeStamp", when},
                         {"MonsterID", 20000 + wave},
                         {"x", 512},
                         {"y", 498},
                         {"nTotalAliens", 40 + wave * 4},
                         {"nKills", 30 + wave * 3},
                         {"nKillRate", 75 + wave % 20},
                         {"nHurt", wave * 12},
                         {"nPoints", points.value_or(wave * 1500)},
                         {"nPower", -wave * 300},
                         {"nDamage", wave * 45}});
}

Json eventMonsterReport(int attacks) {
    // Uses the member names of deliverEventMonsterReport and its units: a dmgTime of 150 is one
    // and a half times the damage, and a leftHp of 2550 is 25.5 percent. The place is packed into
    // 4100233.
    return Json::object(
        {{"subType", kEventMonsterSubType},
         {"id", 30003},
         {"pos", 410 * 10000 + 233},
         {"dropGroup", Json::object({{"vItems", Json::array({Json::object({{"id", 11101}, {"num", 2}}),
                                                             Json::object({{"id", 500012}, {"num", 1}})})}})},
         {"exp", 850},
         {"dmgTime", 150},
         {"leftHp", 2550},
         {"lostHpRatio", 1275},
         {"attackedNums", attacks},
         {"attackBonusRatio", 1500}});
}

/// One of every kind, as a player who has played a while has them.
void fillMailbox(Player& player, const Preset& preset) {
    Postman post(player);
    // The one mail that a newcomer gets too, which is why it stands before the return. Its age of
    // ten minutes makes it newer than every other system mail below.
    post.listed(EMAIL_TYPE_SYSTEM, withGoods(templated(1, 501, {}), goods({{1, 20000}, {2, 20000}, {11101, 2}})),
                10 * kMinute);
    if (preset.isNewcomer())
        return;

    const SIcon vex = head(3, kVexPid);
    // Holds the same type and chat id that updateThread searches for, so a later line in this
    // thread updates this mail instead of making another.
    post.listed(EMAIL_TYPE_USR, Json::object({{"type", CHAT_TYPE_USR}, {"chatid", kVexPid}}), 3 * kMinute, "Vex Calder",
                "Meet me at X:12 Y:345 before the siege.", vex);
    post.listed(EMAIL_TYPE_USR, Json::object({{"type", SEND_EMIAL_TYPE_MASS}, {"chatid", kMassThread}, {"gs", "ORB"}}),
                2 * kHour, "Ilse Marrow", "Everyone to the castle at nine.", head(5, 9002));

    post.listed(EMAIL_TYPE_UNION, invitation("Orbital Wardens", "Vex Calder", 48'250'000), 20 * kMinute);
    post.listed(EMAIL_TYPE_UNION, invitation("Night Harbor", "Quen Dusk", 12'900'000), 5 * kHour);
    post.listed(EMAIL_TYPE_UNION,
                withGoods(templated(18, EMAIL_SUB_TYPE_ATENTIONS, {"<color=255,0,0,255>Ilse</color> Marrow"}),
                          goods({{1, 50000}, {3, 8000}})),
                kDay + 3 * kHour);

    // Covers each mix of attack or defence with victory or defeat, then a rally and two buildings.
    // The ages rise from mail to mail, so the list shows them in the order written here.
    post.report(Kind::Fight, SCFightResultEMail{.text = battle(false, true)}, 4 * kMinute);
    post.report(Kind::Fight, SCFightResultEMail{.text = battle(false, false)}, 40 * kMinute);
    post.report(Kind::Fight, SCFightResultEMail{.text = battle(true, true)}, 2 * kHour);
    post.report(Kind::Fight, SCFightResultEMail{.text = battle(true, false)}, 3 * kHour);
    post.report(Kind::Fight, SCFightResultEMail{.text = battle(false, true, true)}, 5 * kHour);
    post.report(Kind::Fight, SCFightResultEMail{.text = battleAgainstBuilding(RMAP_ITEM_TYPE_Flag, true)}, 7 * kHour);
    post.report(Kind::Fight, SCFightResultEMail{.text = battleAgainstBuilding(RMAP_ITEM_TYPE_Castle, false)},
                8 * kHour);
    post.report(Kind::Detect, SCDetectEMail{.text = scout(true, true)}, 9 * kHour);
    post.report(Kind::Detect, SCDetectEMail{.text = scout(true, false)}, 10 * kHour);
    post.report(Kind::Detect, SCDetectEMail{.text = scout(false, false)}, 11 * kHour);
    post.report(Kind::DetectBu, SCDetectBuEMail{.text = fortScout(RMAP_ITEM_TYPE_Flag)}, 12 * kHour);
    post.report(Kind::DetectBu, SCDetectBuEMail{.text = fortScout(RMAP_ITEM_TYPE_Castle)}, 13 * kHour);
    post.report(Kind::DetectBu, SCDetectBuEMail{.text = fortScout(301)}, 14 * kHour);
    post.listed(EMAIL_TYPE_FIGHT, eventMonsterReport(0), 15 * kHour);
    post.listed(EMAIL_TYPE_FIGHT, eventMonsterReport(3), 16 * kHour);

    post.listed(EMAIL_TYPE_EVENT, templated(13, 3000, {"$ResTextArray1"}), 6 * kHour);
    post.listed(EMAIL_TYPE_EVENT, withGoods(templated(20, 315, {"3"}), goods({{11101, 3}})), 2 * kDay);
    post.listed(EMAIL_TYPE_STUDIO, withGoods(templated(15, 401, {}), goods({{100, 200}})), kDay);
    post.listed(EMAIL_TYPE_STUDIO, templated(16, 402, {}), 3 * kDay);

    constexpr int kSystemMails = 45;
    // Starts at 1 because one system mail is already filed above, which makes 45 in all. At 20 to
    // a page, the player has to ask for more twice to see the last one.
    for (int n = 1; n < kSystemMails; ++n) {
        // Every third mail uses row 18 with one text, the others rows 2 to 5 by n % 4. An n of 6
        // is even and takes "$ResTextArray2", and an n of 7 takes row 5.
        Json body =
            n % 3 == 0 ? templated(18, 104, {n % 2 ? "Quen Dusk" : "$ResTextArray2"}) : templated(2 + n % 4, 502, {});
        // Every fifth mail carries goods that grow with n: 5000 of item 2 at n = 5, up to 40000 at
        // n = 40.
        if (n % 5 == 0)
            body = withGoods(std::move(body), goods({{2, 1000 * n}}));
        post.listed(EMAIL_TYPE_SYSTEM, body, kHour * n + 20 * kMinute);
    }

    // The bound has to match the six resources in the array, which n indexes. Amounts run from
    // 12000 to 57000, and the odd ones have drops.
    for (int n = 0; n < 6; ++n)
        post.listed(EMAIL_TYPE_ResReport,
                    resourceReport(std::array{1, 2, 3, 0, 100, 1}[n], n, 12000 + 9000 * n, n % 2 == 1),
                    kHour * (n + 1));
    // Levels 2 to 5, with the second fight lost. The first, at level 2 and won, is also the first
    // kill and has seven drops; the others have 1, 2 and 3.
    for (int n = 0; n < 4; ++n)
        post.listed(EMAIL_TYPE_MonsterReport, monsterReport(n + 2, n != 1, n == 0 ? 7 : n), kHour * (n + 1) + kMinute);
    constexpr int kSieges = 25;
    // Every fourth wave is lost. The time in the body is reckoned with the same wave * kHour as
    // the mail's age, so the two agree. With 25 waves, five are left over after the first page.
    for (int wave = 1; wave <= kSieges; ++wave)
        post.listed(EMAIL_TYPE_AlienInvade, siegeReport(wave, wave % 4 != 0, player.now() - wave * kHour),
                    wave * kHour);
}

void deliverOne(Player& player, Arguments& args) {
    // The kind has to be read before the object, as the arguments come in that order.
    const std::string kind = args.word();
    const Json extra = args.object();
    Postman post(player);
    // Takes the body by value, so the merge changes a copy and the command's JSON can replace any
    // member of the sample. Every listed mail from the command bears the same icon.
    const auto listed = [&](int type, Json body, std::string sender = {}, std::string title = {}) {
        merge(body, extra);
        return post.listed(type, body, 0, std::move(sender), std::move(title), head(3, kVexPid));
    };
    // A report is a typed structure, which merge can't work on, so its text is turned to JSON,
    // merged and turned back. The type is taken from the push itself, which lets one lambda serve
    // battles, scouts and forts.
    const auto report = [&]<class Push>(Kind reportKind, Push push) {
        Json text = toJson(push.text);
        merge(text, extra);
        push.text = fromJson<decltype(push.text)>(text);
        return post.report(reportKind, std::move(push), 0);
    };
    int id = 0;
    if (kind == "system")
        id = listed(EMAIL_TYPE_SYSTEM, withGoods(templated(3, 503, {}), goods({{1, 5000}})));
    else if (kind == "event")
        id = listed(EMAIL_TYPE_EVENT, templated(14, 3000, {"$ResTextArray3"}));
    else if (kind == "studio")
        id = listed(EMAIL_TYPE_STUDIO, templated(17, 403, {}));
    else if (kind == "alliance")
        id = listed(EMAIL_TYPE_UNION, withGoods(templated(18, EMAIL_SUB_TYPE_ATENTIONS, {"Vex"}), goods({{1, 900}})));
    else if (kind == "invite")
        id = listed(EMAIL_TYPE_UNION, invitation("Orbital Wardens", "Vex Calder", 48'250'000));
    else if (kind == "thread")
        id =
            listed(EMAIL_TYPE_USR, Json::object({{"type", CHAT_TYPE_USR}, {"chatid", kVexPid}}), "Vex Calder", "Hello");
    else if (kind == "battle")
        id = report(Kind::Fight, SCFightResultEMail{.text = battle(false, true)});
    else if (kind == "scout")
        id = report(Kind::Detect, SCDetectEMail{.text = scout(true, true)});
    else if (kind == "fortscout")
        id = report(Kind::DetectBu, SCDetectBuEMail{.text = fortScout(RMAP_ITEM_TYPE_Flag)});
    else if (kind == "eventmonster")
        id = listed(EMAIL_TYPE_FIGHT, eventMonsterReport(2));
    else if (kind == "res")
        id = listed(EMAIL_TYPE_ResReport, resourceReport(1, 4, 24000, true));
    else if (kind == "monster")
        id = listed(EMAIL_TYPE_MonsterReport, monsterReport(4, true, 3));
    else if (kind == "siege")
        id = listed(EMAIL_TYPE_AlienInvade, siegeReport(3, true, player.now()));
    else
        failWith("no such kind of mail: {}", kind);
    // Each branch above leaves the id of the mail it filed, so delivery is written once for all
    // kinds.
    post.deliver(id);
}

} // namespace

// Only the wave's number, outcome, time and points come from the siege; the other figures are
// those that siegeReport works out from the number. It stands outside the unnamed namespace
// because other features call it through mail.h.
void deliverSiegeReport(Player& player, const SiegeWave& wave) {
    Postman post(player);
    const Json body = siegeReport(wave.wave, wave.isWon, player.now(), wave.points);
    post.deliver(post.listed(EMAIL_TYPE_AlienInvade, body, 0, {}, {}, head(3, kVexPid)));
}

namespace {

void mailSamples(Features& features) {
    // Runs for a new account only, so the samples aren't filed again at later logins.
    features.onNewAccount(fillMailbox);
    features.command("mail KIND [JSON]", deliverOne);
}
REGISTER_FEATURE(mailSamples);

} // namespace
} // namespace brim::server
