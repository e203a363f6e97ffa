/*
 * Applies workshop edits to the client's queue at once and settles them when the server replies.
 * `make` sends the request, stores a copy of the queue and then changes it, so `_sent` holds the
 * open edits, oldest first, each with the state to return to. The listeners drop a confirmed edit
 * or hand a refused one to `takeBack`, which rewinds the queue and replays what came after.
 */
#include "app/data/equip/WorkshopEdits.h"

#include "app/data/city/BuildingMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/net/NetworkManager.h"
#include "protocol/city.h"
#include "protocol/connection.h"

namespace brim {
namespace {

using Kind = WorkshopEdits::Kind;

proto::SWorkshopBu& workshop() {
    return buildingMgr().workShopData();
}

// Also runs when `takeBack` replays an edit, so it must neither send a request nor add to `_sent`.
int apply(const WorkshopEdits::Edit& edit) {
    switch (edit.kind) {
    case Kind::Add:
        return equipMgr().addWorkShopMaterial(edit.value);
    case Kind::Exchange:
        equipMgr().exchangeMaterial(edit.place, edit.value);
        return edit.place;
    case Kind::Remove:
        equipMgr().delWorkShopMaterial(edit.place);
        return edit.place;
    case Kind::Quality:
        workshop().nType = edit.value;
        return 0;
    }
    return 0;
}

proto::Message requestOf(const WorkshopEdits::Edit& edit) {
    switch (edit.kind) {
    case Kind::Add:
    case Kind::Exchange:
        return proto::CSWorkshopInQueueReq{.nItemID = edit.value, .nPos = edit.place};
    case Kind::Remove:
        return proto::CSWorkshopOutQueueReq{.nPos = edit.place};
    case Kind::Quality:
        break;
    }
    return proto::CSWorkshopChangeTypeReq{.nType = edit.value};
}

/// What is taken back: the places and the quality, not what the server alone changes.
void restore(const proto::SWorkshopBu& before) {
    workshop().vItems = before.vItems;
    workshop().nType = before.nType;
}

} // namespace

WorkshopEdits::WorkshopEdits() {
    networkManager().addEventListener<proto::SCWorkshopInQueueResp>(bind([this](const auto& answer) {
        answered([](Kind kind) { return kind == Kind::Add || kind == Kind::Exchange; }, answer.nOK);
    }));
    networkManager().addEventListener<proto::SCWorkshopOutQueueResp>(
        bind([this](const auto& answer) { answered([](Kind kind) { return kind == Kind::Remove; }, answer.nOK); }));
    networkManager().addEventListener<proto::SCWorkshopChangeTypeResp>(
        bind([this](const auto& answer) { answered([](Kind kind) { return kind == Kind::Quality; }, answer.nOK); }));
    // An error names no request: it can be this edit's only while no other edit waits.
    networkManager().addEventListener<proto::SCErrorMsg>(bind([this](const proto::SCErrorMsg&) {
        if (_sent.size() == 1)
            takeBack(0);
    }));
}

int WorkshopEdits::make(Edit edit) {
    networkManager().send2Socket(requestOf(edit));
    // The copy has to be taken before `apply` runs; afterwards it would already contain the edit.
    _sent.push_back({.edit = edit, .before = workshop()});
    return apply(edit);
}

void WorkshopEdits::answered(bool (*isOfKind)(Kind), int nOK) {
    const auto found = std::ranges::find_if(_sent, [isOfKind](const Sent& sent) { return isOfKind(sent.edit.kind); });
    if (found == _sent.end())
        return;
    // Erasing invalidates `found` but brings its edit to the front, hence index 0 below. With Add,
    // Remove, Quality waiting, an answer to Remove forgets Add and settles Remove.
    _sent.erase(_sent.begin(), found);
    if (nOK != 1)
        takeBack(0);
    else
        _sent.pop_front();
}

void WorkshopEdits::takeBack(size_t index) {
    restore(_sent.at(index).before);
    _sent.erase(_sent.begin() + static_cast<std::ptrdiff_t>(index));
    // The later copies still contain the refused change and are taken anew. If places 1 and 2 of
    // A, B, C were removed in turn, B is left; once the first removal is refused, the replay
    // removes place 2 of A, B, C and leaves A, C.
    for (size_t later = index; later < _sent.size(); ++later) {
        _sent[later].before = workshop();
        apply(_sent[later].edit);
    }
    equipMgr().refreshWorkShopState();
}

} // namespace brim
