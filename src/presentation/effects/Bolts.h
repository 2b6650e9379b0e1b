#pragma once

#include "core/Prelude.h"

namespace engine {
class Line;
}

namespace QuillonAdventures {

// A line through up to 128 world points that is redrawn a few times a second and pooled when its life is over.
class BoltLine : public engine::Component {
public:
    void Update() override;

protected:
    void Launch(std::vector<Vector3> points, float life, float width);

    virtual void Trace(engine::Line& line) = 0;  // gives the emptied line its points and colours

    std::vector<Vector3> points_;
    float startLife_ = 0;
    float life_ = 0;
    float width_ = 0;

private:
    void Redraw();

    float nextRedraw_ = 0;
};

// Flickering lightning with short side branches.
class LightningBolt final : public BoltLine {
public:
    // The style is "" for white or "Purple". The jig is how far the line strays; a thin or steady bolt never branches.
    static void Bolt(std::string_view style, std::vector<Vector3> points, float life, float width = 12, int jig = 24);

private:
    void Trace(engine::Line& line) override;
    void Branch(Vector3 from, Vector3 to) const;

    int jig_ = 0;
};

// A streak that grows from each point to the next, clear at its tail and bright at its head.
class LaserArrow final : public BoltLine {
public:
    static void Bolt(std::vector<Vector3> points, float life, float width = 12);

private:
    void Trace(engine::Line& line) override;
};

}  // namespace QuillonAdventures
