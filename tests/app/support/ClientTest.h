#pragma once

#include "app/Client.h"
#include "app/routes/Application.h"
#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/base/ScriptedBridge.h"
#include "tests/support/SceneTest.h"

namespace brim::test {

/// A whole run of the client on an empty scene, past the guide and with no server. For what a journey can't see.
class ClientTest : public SceneTest {
protected:
    ClientTest() {
        client.start();
        uiManager().isGuideOver = [] { return true; };
        director().replaceScene(make<BaseScene>());
        advanceFrames(2);
    }

    ScriptedBridge host;
    Audio sounds{Mixer::Output::Silent};
    Client client{BuildSettings()};
};

} // namespace brim::test
