#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "devserver/DevServer.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "protocol/connection.h"
#include "protocol/json.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {

/// A whole stand-in server in a folder of its own, so that its commands run too, with one account logged in and
/// what it was sent since the last request.
class ServerFixture : public testing::Test, public Owner {
protected:
    explicit ServerFixture(std::string_view folder, std::string preset = "veteran")
        : server({.dataDir = files::writableFolder() / folder, .preset = std::move(preset)}) {
        server.world().sending.connect(bind([this](const Account&, proto::MessageView message) {
            sent.push_back(proto::messageFromJson(message.name(), proto::toJson(message)));
        }));
        account = &server.world().createAccount("phone");
        server.world().logIn(*account);
    }

    /// Forgets what was sent before.
    template <class Request>
    void ask(const Request& request) {
        sent.clear();
        server.world().handle(*account, request);
    }

    template <class Wanted>
    std::vector<Wanted> received() const {
        return messagesOf<Wanted>(sent);
    }

    /// Whether the last request was answered with an error.
    bool isRefused() const { return !received<proto::SCErrorMsg>().empty(); }

    proto::PlayerBasicInfo& basic() { return account->user.stData.stBasic; }

    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    DevServer server;
    Account* account = nullptr;
    std::vector<proto::Message> sent;
};

} // namespace brim::server
