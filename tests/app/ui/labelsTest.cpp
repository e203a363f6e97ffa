#include "app/ui/labels.h"

#include "tests/app/support/ClientTest.h"

namespace brim {
namespace {

class Labels : public test::ClientTest {
protected:
    Text& label = director().runningScene()->add<Text>();
};

TEST_F(Labels, TheSecondsRunOutUnlessTheLabelIsHidden) {
    utils::updateSendond(label, 3.5);
    EXPECT_EQ(label.string(), ":03:");
    advance(1s);
    EXPECT_EQ(label.string(), ":02:");
    advance(3s);
    EXPECT_EQ(label.string(), "00");

    utils::updateSendond(label, 9);
    label.setVisible(false);
    advanceFrames(1);
    label.setVisible(true);
    advance(2s);
    EXPECT_EQ(label.string(), ":09:");
}

} // namespace
} // namespace brim
