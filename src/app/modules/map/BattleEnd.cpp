/*
 * Closes a fleet's fight and sets its march on the way home. bombFunc() sets heroBomb and thins
 * the rows, which endStep() and handBack() build on. endStep() settles the target and starts the
 * flights back through flyBack(); handBack() follows after all_back_time and reverses the march.
 * These two steps hold the battle weakly and stop when lineOf() finds no line for it.
 */
#include "app/modules/map/MapBattle.h"

#include "app/data/guide/GuideManager.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/battleEffects.h"
#include "app/rules/mapBattle.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"

// How a battle ends: the ships that the result reports lost burst, the target bursts on a win, and the fleet flies
// back into formation and turns for home.
namespace brim::worldMap {

using namespace mapConfig;
using namespace battle;

void MapBattle::bombFunc(LineEntry& entry, LineBattle& battle, double elapsed,
                         const std::array<int, kLineKinds>& survivors) {
    // A lost lead stays in the list, since only the other kinds are thinned; handBack() ends its
    // march instead.
    battle.heroBomb = survivors[heroLine] == 0;
    // The last models of a thinned row are lost, and the rows close up behind the lead.
    std::map<int, int> kept;
    int newRow = 0, lastRow = 0;
    for (auto model = entry.models.begin(); model != entry.models.end();) {
        // Taken before the splice: afterwards model belongs to needBombShip, and stepping on from
        // it would walk that list.
        const auto next = std::next(model);
        if (model->kind != heroLine) {
            // survivors holds a limit per row, not a total: with 3 for a kind, a row of five keeps
            // its first three models and loses the fourth and fifth.
            const int place = ++kept[model->row];
            if (place > survivors[model->kind]) {
                battle.needBombShip.splice(battle.needBombShip.end(), entry.models, model);
                model = next;
                continue;
            }
        }
        // lastRow holds the old number and newRow the closed-up one. If row 2 was emptied, models
        // in rows 0, 1 and 3 come out as 0, 1 and 2. The check for the first model makes the
        // numbering start at 0, whichever row is left first.
        if (model->row != lastRow || model == entry.models.begin()) {
            newRow = model == entry.models.begin() ? 0 : newRow + 1;
            lastRow = model->row;
        }
        model->row = newRow;
        model = next;
    }
    entry.rows = entry.models.empty() ? 0 : entry.models.back().row + 1;

    const auto [earliest, latest] = rules::explosionWindow(elapsed);
    for (Model& lost : battle.needBombShip) {
        Node& ship = *lost.node;
        // The upper bound is raised to at least earliest, so a window that ends before it begins
        // still gives a valid range.
        const Seconds wait(rng().between(earliest, std::max(earliest, latest)));
        ship.runAction(
            act::sequence(act::delay(wait), act::call(ship.bind([this, &ship, &battle] {
                              ship.stopAllActions();
                              ship.stopEveryFrame();
                              playOnce(takeEffect(*battle.effects, kHit, onLayer(ship)), kHit, battle.effects);
                              ship.runAction(act::sequence(
                                  act::fadeOut(kFadeAway, ease::circleOut), act::call(ship.bind([&battle, &ship] {
                                      std::erase_if(battle.needBombShip,
                                                    [&ship](const Model& model) { return model.node.get() == &ship; });
                                  }))));
                          }))));
    }
}

// Counts the models row by row, the lead included: rows 0, 1, 1, 2 give the sizes 1, 2, 1.
std::vector<std::vector<Vec2>> MapBattle::updateDefaultPosition(const LineEntry& entry) {
    std::vector<int> sizes;
    for (const Model& model : entry.models) {
        if (model.row >= static_cast<int>(sizes.size()))
            sizes.resize(model.row + 1);
        ++sizes[model.row];
    }
    return rules::homeFormation(sizes);
}

void MapBattle::endStep(int lineId, std::weak_ptr<LineBattle> weak) {
    const auto battle = weak.lock();
    LineEntry* entry = lineOf(lineId, battle);
    if (!entry)
        return;
    battle->isOver = true;
    const int tile = entry->nPos3;
    // A missing result counts as no win.
    const bool isWin = entry->resultFlag && entry->resultFlag->nWin == 1;
    if (isWin) {
        Armature& burst = worldMap::takeEffect(battle->deadAnim, kShip, kDead, _objects.layers.battle, battle->end);
        burst.play(kDead, Repeat::Once).onComplete(_objects.bind([weak] {
            if (const auto owner = weak.lock())
                owner->deadAnim.release();
        }));
        audio().playSound("sound/self_gun/dead.wav");
        if (!guideManager().GuideOver() && map.shake)
            map.shake();
    }
    // A fleet that the target never counted, its first fire step having found nothing there, leaves the counts of
    // the fleets that still fight it alone.
    // An event monster outlives a won fight while it has hit points left: the server takes it off when they run out.
    const auto* monster = static_cast<const MonsterEntry*>(_objects.monsters.find(tile));
    if (isWin && monster && !monster->isEventMonster)
        _objects.delMonster(tile);
    else if (battle->isCounted)
        _objects.monsterBattleOver(tile);
    if (MapEntry* target = _objects.battleTarget(tile); target && target->battleEffect) {
        dropEffect(&target->effects, target->battleEffect.get());
        target->battleEffect = {};
    }
    entry->sprite->runAction(
        act::sequence(act::delay(all_back_time), act::call(bind([this, lineId, weak] { handBack(lineId, weak); }))));

    Model* first = lead(*entry);
    if (first && !battle->heroBomb.value_or(false)) {
        first->node->stopAllActions();
        if (auto* ship = first->node.as<Armature>())
            ship->play(first->backName);
    }
    battle->homePlaces = updateDefaultPosition(*entry);
    const double home = rules::homeHeading(entry->lineAngle);
    const int rows = static_cast<int>(battle->homePlaces.size());
    int row = -1, column = 0;
    for (Model& model : entry->models) {
        // Relies on the models of a row standing together in the list. The count starts at 1 for
        // each row and includes the lead, which takes up its place although it gets no flight
        // here.
        column = model.row == row ? column + 1 : 1;
        row = model.row;
        if (model.kind == heroLine || row >= rows || column > static_cast<int>(battle->homePlaces[row].size()))
            continue;
        const Vec2 place = battle->homePlaces[row][column - 1];
        const int models = static_cast<int>(battle->homePlaces[row].size());
        if (swoops(model.kind)) {
            flyBack(model, place, home);
            continue;
        }
        // The last ship of the last row goes first; until then they go on firing.
        const Seconds wait = back_ship_delay_row * (rows - row - 1) + back_ship_delay_col * (models - column);
        // With three rows and four ships in each, the last ship of row 2 waits nothing, and the
        // first ship of row 1 waits one row delay and three column delays.
        model.node->runAction(act::sequence(act::delay(wait), act::call(model.node->bind([this, &model, place, home] {
                                                flyBack(model, place, home);
                                            }))));
    }
}

// Old actions and frame steps are stopped first, or they would pull against the flight. On arrival
// the turning stops as well. The callbacks keep a reference to model, so it must stay in its list
// while they can run.
void MapBattle::flyBack(Model& model, Vec2 place, double home) {
    Node& ship = *model.node;
    ship.stopAllActions();
    ship.stopEveryFrame();
    const bool isSmall = swoops(model.kind);
    ship.runAction(
        act::sequence(act::moveTo(isSmall ? ship_back_time : airPlane_back_time, place), act::call(ship.bind([&model] {
                          model.node->stopAllActions();
                          model.node->stopEveryFrame();
                          if (auto* armature = model.node.as<Armature>())
                              armature->play(model.backName);
                      }))));
    // Once a frame it turns towards home by its largest step, from the heading it last showed.
    const double step = isSmall ? ship_MaxxRadians : airPlane_MaxRadians;
    ship.everyFrame(ship.bind([&model, home, step](Seconds) {
        showHeading(model, rules::turnToward(model.lastAngle.value_or(home), home, step));
    }));
}

void MapBattle::handBack(int lineId, std::weak_ptr<LineBattle> weak) {
    const auto battle = weak.lock();
    LineEntry* entry = lineOf(lineId, battle);
    if (!entry)
        return;
    battle->battleContinueFlag = false;
    // start keeps the old target, which the next line overwrites. From target A and end B come
    // target B, and A for both ownPosition and endPos.
    const Vec2 start = entry->targetrPosition;
    entry->targetrPosition = entry->endPos;
    entry->ownPosition = start;
    entry->endPos = start;
    entry->needBattle = false;
    entry->gotoFlag = 0;
    if (Node* sprite = entry->sprite.get())
        sprite->setVisible(true);
    if (battle->heroBomb.value_or(false)) {
        // The lead is lost: the march ends in the next frame.
        entry->setElapsed(entry->data.nAllTime);
        return;
    }
    const bool isGuide = isGuideLine(lineId);
    if (!isGuide) {
        // The fight's time comes off the march: with nAllTime 60, 12.4 seconds since the start and
        // 2 for all_back_time, 14.4 rounds to 14 and leaves 46. The floor of 0 covers a fight
        // longer than the march. A guide's march keeps its full time.
        const double spent = rules::battleTime() - battle->started + all_back_time.count();
        entry->data.nAllTime = std::max(0, entry->data.nAllTime - static_cast<int>(std::lround(spent)));
    }
    // Counting starts over from 0 for the reversed route, so none of the way out is taken for the
    // way back.
    entry->setElapsed(0);
    rules::reverseMoveData(entry->data.moveLineInfo, entry->otherGotoFlag, isGuide);
}

} // namespace brim::worldMap
