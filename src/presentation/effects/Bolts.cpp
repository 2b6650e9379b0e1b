/*
 * Shows short-lived bolts on line objects that come from a pool and go back to it. The Bolt
 * functions take an object, give it a component of their type and launch it, which draws it at
 * once. From then on Update counts its life down, has Trace build the line anew every 0.025
 * seconds, and returns the object at the end. Lightning strays differently at each redraw and may
 * throw off twigs as bolts of their own, while an arrow grows along its points.
 */
#include "presentation/effects/Bolts.h"

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/render/Line.h"
#include "engine/scene/ObjectPool.h"

namespace QuillonAdventures {
namespace {

constexpr std::size_t MostBoltPoints = 128;
constexpr float BoltRedrawSeconds = 0.025f;

engine::ObjectPool BoltLines([] {
    const engine::Object object = engine::Object::Create("!Bolt");
    object.Add<engine::Line>();
    return object;
});

template <class Bolt>
Bolt& TakeBolt(std::string_view material, const std::vector<Vector3>& points) {
    // Checked before an object is taken, so a refused bolt leaves none behind. The limit is on the
    // points given; lightning draws up to 382 from 128.
    if (points.size() > MostBoltPoints) throw engine::Error("A bolt cannot have {} points", points.size());
    const engine::Object object = BoltLines.Take();
    object.Require<engine::Line>().Material = engine::Material::Load(material);
    return object.Add<Bolt>();
}

Vector3 Stray(int distance) { return {Rules::Random(-distance, distance), Rules::Random(-distance, distance), 0}; }

}  // namespace

void BoltLine::Launch(std::vector<Vector3> points, float life, float width) {
    points_ = std::move(points);
    // The full life is kept too, for LaserArrow measures its progress against it.
    startLife_ = life_ = life;
    width_ = width;
    Redraw();
}

void BoltLine::Update() {
    life_ -= engine::Time::Delta();
    nextRedraw_ -= engine::Time::Delta();
    // Returns before any redraw, since the object is no longer this bolt's to draw on.
    if (life_ <= 0) return BoltLines.Return(Owner());
    if (nextRedraw_ <= 0) Redraw();
}

void BoltLine::Redraw() {
    nextRedraw_ = BoltRedrawSeconds;
    auto& line = Owner().Require<engine::Line>();
    line.StartWidth = line.EndWidth = width_;
    // Trace only appends, so the old shape has to go first.
    line.Points.clear();
    Trace(line);
}

void LightningBolt::Bolt(std::string_view style, std::vector<Vector3> points, float life, float width, int jig) {
    auto& bolt = TakeBolt<LightningBolt>(style == "Purple" ? "LightningMaterialPurple" : "LightningMaterial", points);
    // Set before Launch, which already traces the bolt and needs it.
    bolt.jig_ = jig;
    bolt.Launch(std::move(points), life, width);
}

void LightningBolt::Trace(engine::Line& line) {
    constexpr float fadeSeconds = 0.5f;
    // Full strength until half a second is left, then down a quarter sine: 0.25 seconds left gives
    // about 0.71.
    line.StartColor = line.EndColor = Colors::White.WithAlpha(std::sin(std::min(life_, fadeSeconds) * engine::Pi));
    if (points_.size() < 2) return;

    line.Points.push_back(points_.front());
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vector3 from = points_[i - 1], to = points_[i];
        // The points given stay exact and only the two between them stray, so three points make a
        // line of seven.
        for (const float along : {0.33f, 0.66f}) line.Points.push_back(engine::Lerp(from, to, along) + Stray(jig_));
        line.Points.push_back(to);
        // Rolled for each segment at every redraw. Twigs are launched with a jig of 2, so they
        // fail the last test and never branch themselves.
        if (Rules::Chance(15) && width_ > 1 && jig_ >= 4) Branch(from, to);
    }
}

void LightningBolt::Branch(Vector3 from, Vector3 to) const {
    const std::size_t length = Rules::Random(4, 6);
    std::vector<Vector3> twig{engine::Lerp(from, to, Rules::Random(0, 3) / 3.0f)};
    // Drawn again while it is zero, as a twig without a heading would only jitter around its
    // start.
    Vector3 heading;
    while (heading == Vector3{}) heading = Stray(12);
    while (twig.size() < length) twig.push_back(twig.back() + heading + Stray(4));
    Bolt("", std::move(twig), 0.35f, width_ / 3, 2);
}

void LaserArrow::Bolt(std::vector<Vector3> points, float life, float width) {
    auto& arrow = TakeBolt<LaserArrow>("ArrowMaterial", points);
    arrow.Launch(std::move(points), life, width);
}

void LaserArrow::Trace(engine::Line& line) {
    line.StartColor = Colors::White.WithAlpha(0);
    line.EndColor = Colors::White;
    const float progress = engine::Clamp01(1 - life_ / startLife_);
    // All segments grow at the same time, each from its own start: with a quarter of the life
    // gone, each is a quarter drawn.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        line.Points.push_back(points_[i - 1]);
        line.Points.push_back(engine::Lerp(points_[i - 1], points_[i], progress));
    }
}

}  // namespace QuillonAdventures
