#pragma once

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/tables/TableStore.h"
#include "app/data/DataMgr.h"
#include "app/data/GlobalManager.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/routes/SharedFields.h"
#include "app/services/purchase/IapManager.h"
#include "app/sync/PlayerSync.h"
#include "framework/Audio.h"
#include "framework/DataBindingManager.h"
#include "platform/base/Scheduler.h"
#include "platform/base/ScriptedBridge.h"
#include "protocol/change.h"
#include "protocol/player.h"
#include "tests/app/support/RecordingNetwork.h"
#include "tests/app/support/RecordingUI.h"

namespace brim::test {

/// A small but complete record of a player who is past the guide: every building at level 1, 1000 of each resource.
proto::SCUserData plainLogin();

/// Everything of a run up to app/sync, without a window or a server. A fixture derives from it or holds one.
class PlayerRun : public Owner {
public:
    Scheduler timers;
    ScriptedBridge host;
    Audio sound{Mixer::Output::Silent};
    DataBindingManager bindings;

    GlobalVar globals;
    LocalSaveData saved;
    TableStore tables;
    SharedFields sharedFields;
    EventMgr events;
    RecordingUI ui;
    RecordingNetwork net;
    GuideManager guide;
    GuideNetData guideMessages;
    MonthCardMgr cards;
    IapManager purchases;
    GlobalManager global;
    DataMgr managers;
    PlayerSync sync;

    /// The names of the watched events, in the order in which they were raised.
    std::vector<std::string> heard;

    PlayerRun() { sync.registerEvent(); }

    void logIn(proto::SCUserData login = plainLogin()) { sync.initPlayerData(std::move(login)); }

    /// Receives a change message with this one item.
    void change(int code, int id, int value);

    template <class... Events>
    void watch(const Events&... watched) {
        (events.addEventListener(watched, bind([this, name = watched.name] { heard.emplace_back(name); })), ...);
    }

    /// The texts of the toasts so far.
    std::vector<std::string> toasts() const;
};

} // namespace brim::test
