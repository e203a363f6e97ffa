#pragma once

#include <string>

#include "framework/EventMgr.h"

namespace brim::route {

/// The benefit centre.
struct MainBenefit {};

/// A help text under a title. An empty title leaves the layout's own.
struct BenefitInfo {
    std::string text;
    std::string title;
};

/// The events that run and those to come.
struct ActivityCenterLayer {};

} // namespace brim::route

namespace brim::event {

/// With the sheet that has changed.
BRIM_EVENT(REFRESH_BENEFIT, int);

} // namespace brim::event
