#pragma once

#include "app/data/city/BuildingRecord.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// A page about one building, which fades in while the city zooms in on it, and gives the city back when it is left.
class BuildingPage : public BasicLayer {
public:
    bool backButtonCallback() override;

protected:
    void initPage(std::string_view layout, int slot);
    /// Throws for a slot that the base lacks.
    const BuildingRecord& building() const;
    void leave();
    /// The city goes to another building and points at it.
    void leaveFor(int slot);

private:
    int _slot = 0;
};

} // namespace brim
