#pragma once

#include <initializer_list>
#include <map>

#include "app/data/guide/GuideMessage.h"
#include "platform/base/Clock.h"
#include "platform/base/Current.h"
#include "platform/base/Owner.h"
#include "protocol/Message.h"

namespace brim {

/// The guide's scripted server messages. Each is read on first use from "guide/<its name>.json", which holds
/// {"name": the message's class, "data": its fields}; changes to one last until the next soft restart.
class GuideNetData : public Current<GuideNetData>, public Owner {
public:
    /// Hands the messages to their listeners as if they had been received. Does nothing once the guide is over.
    void feed(std::initializer_list<GuideMessage> names);
    /// The same after a while, on whatever screen the player is then; a soft restart before it drops them.
    void feedAfter(Seconds delay, std::initializer_list<GuideMessage> names);

    /// Throws if the script is missing or malformed.
    const proto::Message& get(GuideMessage name);

    /// Changes a message before it is fed: `edit<proto::PushGuideKillMos>(name, [](auto& push) { ... })`.
    template <class Body, class Change>
    void edit(GuideMessage name, Change change) {
        Body body = get(name).template get<Body>();
        change(body);
        _messages.insert_or_assign(name, proto::Message(std::move(body)));
    }

private:
    std::map<GuideMessage, proto::Message> _messages;
};

inline GuideNetData& guideNetData() {
    return GuideNetData::current();
}

} // namespace brim
