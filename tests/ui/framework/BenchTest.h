#pragma once

#include "engine/scene/Camera.h"
#include "support/GameTest.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

// An empty view that notes what reaches it.
class BenchView : public View {
public:
    std::vector<std::string> Heard;

    bool OnCommand(std::string_view command) override {
        Heard.emplace_back(command);
        return command == "ForTheView";
    }
    bool OnTap(Vector2) override {
        Heard.push_back("tap");
        return true;
    }
};

// The title scene, with a BenchView current.
class BenchTest : public GameTest {
protected:
    explicit BenchTest(Playtest::Options options = {}) : GameTest(std::move(options)) {
        views.SetView("Bench");
        game.Step();
    }

    // Lays out and enables what was added.
    void Refresh() {
        bench.InternalLayout();
        bench.Panel->Enable();
    }

    static Vector2 ScreenPointOf(const ViewControl& control) {
        return engine::Camera::Interface().WorldToScreen(control.Position());
    }

    ViewManager& views = *ViewManager::Manager;
    BenchView& bench = views.Add<BenchView>("Bench", 100);
};

}  // namespace QuillonAdventures
