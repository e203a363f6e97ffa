#pragma once

#include <memory>

#include "platform/base/Owner.h"

namespace brim {

class Profiler;

/// The developer's keys on the desktop: F1 shows the frame statistics, F2 starts and stops the profiler, and F3 prints
/// the memory in use.
class HotKeys : public Owner {
public:
    HotKeys();
    ~HotKeys() override;

private:
    void toggleProfiler();

    bool _showsStats = false;
    std::unique_ptr<Profiler> _profiler;
};

} // namespace brim
