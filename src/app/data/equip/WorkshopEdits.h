#pragma once

#include <deque>

#include "platform/base/Owner.h"
#include "protocol/records/SWorkshopBu.h"

namespace brim {

/// The workshop's queue changes as soon as the player edits it, before the server has answered. Each edit is kept
/// until its answer comes. One that the server refuses is taken back, and the edits sent after it are made again on
/// the queue as it was without it, so that later requests name the places that the server knows.
class WorkshopEdits : public Owner {
public:
    enum class Kind { Add, Exchange, Remove, Quality };
    struct Edit {
        Kind kind = Kind::Add;
        /// From 1; for an addition, 0.
        int place = 0;
        /// The material, or the quality.
        int value = 0;
    };

    WorkshopEdits();

    /// Sends the edit's request and makes the edit. Answers the place that it changed, or 0.
    int make(Edit edit);

private:
    struct Sent {
        Edit edit;
        /// The queue just before the edit was made.
        proto::SWorkshopBu before;
    };

    /// An answer belongs to the oldest edit of its kind. Those sent before that had no answer, and so were refused by
    /// an error that came while others were waiting too: they are forgotten, and stay made.
    void answered(bool (*isOfKind)(Kind), int nOK);
    void takeBack(size_t index);

    std::deque<Sent> _sent;
};

} // namespace brim
