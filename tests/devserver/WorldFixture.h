#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "devserver/core/World.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Owner.h"
#include "protocol/json.h"

namespace brim::server {

/// The messages of that kind among those sent, oldest first.
template <class Wanted>
std::vector<Wanted> messagesOf(const std::vector<proto::Message>& sent) {
    std::vector<Wanted> found;
    for (const auto& message : sent)
        if (const auto* wanted = message.find<Wanted>())
            found.push_back(*wanted);
    return found;
}

/// A stand-in world in a folder of its own, with one account in it and every message the world has sent it.
class WorldFixture : public testing::Test, public Owner {
protected:
    explicit WorldFixture(std::string_view folder, std::string preset = "veteran") {
        world.emplace(Options{.dataDir = files::writableFolder() / folder, .preset = std::move(preset)});
        world->sending.connect(bind([this](const Account&, proto::MessageView message) {
            sent.push_back(proto::messageFromJson(message.name(), proto::toJson(message)));
        }));
        account = &world->createAccount("phone");
    }

    /// The messages of that kind sent so far, oldest first.
    template <class Wanted>
    std::vector<Wanted> received() const {
        return messagesOf<Wanted>(sent);
    }

    /// The same, forgetting all that was sent.
    template <class Wanted>
    std::vector<Wanted> take() {
        std::vector<Wanted> found = received<Wanted>();
        sent.clear();
        return found;
    }

    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    std::optional<World> world;
    Account* account = nullptr;
    std::vector<proto::Message> sent;
};

} // namespace brim::server
