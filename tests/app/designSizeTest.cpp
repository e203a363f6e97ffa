/*
 * Checks which design size each screen frame gets. The match is exact: 750x1134 keeps its own
 * size, while 750x1135, a turned 1024x768 and a missing frame fall back to 640x1136.
 */
#include <gtest/gtest.h>

#include "app/Client.h"

namespace brim {
namespace {

TEST(DesignSize, OnlyFourFramesReplaceThePhonesDesign) {
    const std::pair<std::optional<Size>, Size> cases[] = {
        {Size(768, 1024), Size(768, 1024)}, {Size(1536, 2048), Size(768, 1024)}, {Size(640, 960), Size(640, 960)},
        {Size(750, 1134), Size(750, 1134)}, {Size(1024, 768), Size(640, 1136)},  {Size(1080, 1920), Size(640, 1136)},
        {Size(750, 1135), Size(640, 1136)}, {std::nullopt, Size(640, 1136)},
    };
    for (const auto& [frame, design] : cases)
        EXPECT_EQ(Client::designSizeFor(frame), design)
            << (frame ? frame->width : 0) << "x" << (frame ? frame->height : 0);
}

} // namespace
} // namespace brim
