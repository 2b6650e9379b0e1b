#pragma once

#include <vector>

union SDL_Event;

namespace engine {

class Window;

// Turns the system's keyboard, mouse, touch and controller events into Input events.
class EventPump {
public:
    explicit EventPump(Window& window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // False once the player has closed the window.
    bool Pump();

private:
    void Translate(const SDL_Event& event);
    void TranslateController(const SDL_Event& event);

    Window& window_;
    std::vector<int> controllers_;
};

}  // namespace engine
