#pragma once

#include <initializer_list>
#include <map>

#include "app/data/guide/GuideMessage.h"
#include "platform/base/Current.h"
#include "protocol/Message.h"

namespace brim {

/// The guide's scripted server messages. Each is read on first use from "guide/<its name>.json", which holds
/// {"name": the message's class, "data": its fields}; changes to one last until the next soft restart.
class GuideNetData : public Current<GuideNetData> {
public:
    /// Hands the messages to their listeners as if they had been received. Does nothing once the guide is over.
    void feed(std::initializer_list<GuideMessage> names);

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
