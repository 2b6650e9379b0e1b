#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/Changes.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

// A square of ten units, the n-th of a row of squares that stand too far apart to be painted together.
Rect Spot(int n) { return {n * 40.0f, 0, 10, 10}; }

std::vector<Rect> Sorted(std::vector<Rect> areas) {
    std::ranges::sort(areas, {}, [](const Rect& area) { return std::pair{area.x, area.y}; });
    return areas;
}

// Frames that changed at spots 1, 2, 3 and 4 in turn, or all over where a step says so; the next changes at spot 9.
TEST(ChangesTest, ABackBufferOfAnyAgeLacksWhatChangedSinceItWasDrawn) {
    struct Case {
        std::string What;
        std::vector<int> Before;  // a spot changed, -1 for all of the screen, or -2 for a frame drawn at age 0
        int Age;
        std::optional<std::vector<int>> Stale;  // the spots to paint, or none for all of it
    };
    const std::vector<int> four{1, 2, 3, 4};
    const Case cases[] = {
        {"unknown pixels", four, 0, std::nullopt},
        {"the last frame", four, 1, std::vector{9}},
        {"the frame before", four, 2, std::vector{9, 4}},
        {"three frames before", four, 3, std::vector{9, 4, 3}},
        {"the oldest kept", four, 4, std::vector{9, 4, 3, 2}},
        {"older than the frames kept", four, 5, std::nullopt},
        {"far older", four, 40, std::nullopt},
        {"older than any frame drawn", {1}, 2, std::nullopt},
        {"far older than any frame drawn", {1}, 3, std::nullopt},
        {"the first frame", {}, 1, std::nullopt},
        {"since a resize or a change of scene", {1, 2, -1}, 1, std::vector{9}},
        {"from before a resize or a change of scene", {1, 2, -1}, 2, std::nullopt},
        {"before a resize or a change of scene", {1, -1, 3}, 2, std::vector{9, 3}},
        {"drawn since a lost buffer", {1, 2, -2}, 1, std::vector{9}},
        {"drawn before a lost buffer", {1, 2, -2}, 2, std::nullopt},
        {"drawn well after a lost buffer", {-2, 2, 3}, 3, std::vector{9, 3, 2}},
    };
    for (const Case& test : cases) {
        Changes changes;
        for (const int spot : test.Before) {
            const Changes::Areas change = spot == -1 ? std::nullopt : Changes::Areas{{Spot(spot)}};
            changes.ToRepaint(change, spot == -2 ? 0 : 1);
        }
        const Changes::Areas stale = changes.ToRepaint(std::vector{Spot(9)}, test.Age);
        ASSERT_EQ(stale.has_value(), test.Stale.has_value()) << test.What;
        if (!stale) continue;
        std::vector<Rect> expected;
        for (const int spot : *test.Stale) expected.push_back(Spot(spot));
        EXPECT_THAT(Sorted(*stale), ElementsAreArray(Sorted(expected))) << test.What;
    }

    // A frame changed all over leaves nothing to trust, at any age.
    for (const int age : {0, 1, 2, 3}) {
        Changes changes;
        for (const int spot : four) changes.ToRepaint(std::vector{Spot(spot)}, 1);
        EXPECT_FALSE(changes.ToRepaint(std::nullopt, age)) << age;
    }
}

DrawList::Vertex Corner(float x, float y) { return {x, y, 0, 0, {255, 255, 255, 255}}; }

// A triangle for each drawable, of that serial and at that x, in their order of painting.
DrawList Drawables(Texture* image, std::initializer_list<std::pair<std::uint64_t, float>> drawables) {
    DrawList list;
    for (const auto& [serial, left] : drawables) {
        list.Pieces.push_back({serial, static_cast<int>(list.Vertices.size())});
        for (const auto& [cornerX, cornerY] : {std::pair{0, 0}, {10, 0}, {0, 10}})
            list.Vertices.push_back(Corner(left + cornerX, cornerY));
    }
    list.Batches.push_back({Material{.Image = image}, 0, 0});
    return list;
}

// Two triangles, the second beside the first at `x`.
DrawList Triangles(Texture* image, float x = 100) { return Drawables(image, {{1, 0}, {2, x}}); }

TEST(ChangesTest, WhatChangedBetweenTwoFramesIsWhereTheirTrianglesDiffer) {
    Texture picture(1, 1, Texture::Filter::Point), other(1, 1, Texture::Filter::Point);
    const Rect screen{0, 0, 1024, 768}, smaller{0, 0, 800, 600};
    const DrawList last = Triangles(&picture);
    // The same triangles, one thing about them changed that moves no corner.
    const auto altered = [&](const std::function<void(DrawList&)>& change) {
        DrawList list = Triangles(&picture);
        change(list);
        return list;
    };
    struct Case {
        std::string What;
        DrawList Next;
        Color Background = Colors::Black;
        Rect Viewport;
        const Texture* Repainted = nullptr;
        std::optional<std::vector<Rect>> Changed;  // none for all of it
    };
    const Case cases[] = {
        {"nothing", Triangles(&picture), Colors::Black, screen, nullptr, std::vector<Rect>{}},
        {"a moved triangle", Triangles(&picture, 200), Colors::Black, screen, nullptr,
         std::vector<Rect>{{100, 0, 10, 10}, {200, 0, 10, 10}}},
        {"repainted texels", Triangles(&picture), Colors::Black, screen, &picture,
         std::vector<Rect>{{0, 0, 10, 10}, {100, 0, 10, 10}}},
        {"another picture's texels", Triangles(&picture), Colors::Black, screen, &other, std::vector<Rect>{}},
        {"a resize", Triangles(&picture), Colors::Black, smaller, nullptr, std::nullopt},
        {"a new background", Triangles(&picture), Colors::White, screen, nullptr, std::nullopt},
        {"another picture", Triangles(&other), Colors::Black, screen, nullptr,
         std::vector<Rect>{{0, 0, 10, 10}, {100, 0, 10, 10}}},
        {"a new tint", altered([](DrawList& list) { list.Vertices[4].Tint[1] = 0; }), Colors::Black, screen, nullptr,
         std::vector<Rect>{{100, 0, 10, 10}}},
        {"another part of the picture", altered([](DrawList& list) { list.Vertices[3].U = 0.5f; }), Colors::Black,
         screen, nullptr, std::vector<Rect>{{100, 0, 10, 10}}},
        {"turned grey", altered([](DrawList& list) { list.Batches[0].Grayscale = 1; }), Colors::Black, screen, nullptr,
         std::vector<Rect>{{0, 0, 10, 10}, {100, 0, 10, 10}}},
        {"a mask laid on", altered([&](DrawList& list) { list.Batches[0].Material.Mask = &other; }), Colors::Black,
         screen, nullptr, std::vector<Rect>{{0, 0, 10, 10}, {100, 0, 10, 10}}},
        {"a newcomer", Drawables(&picture, {{1, 0}, {3, 500}, {2, 100}}), Colors::Black, screen, nullptr,
         std::vector<Rect>{{500, 0, 10, 10}}},
        {"one gone", Drawables(&picture, {{2, 100}}), Colors::Black, screen, nullptr,
         std::vector<Rect>{{0, 0, 10, 10}}},
        {"two that change places", Drawables(&picture, {{2, 100}, {1, 0}}), Colors::Black, screen, nullptr,
         std::vector<Rect>{{0, 0, 10, 10}, {100, 0, 10, 10}}},
    };
    for (const Case& test : cases) {
        const auto repainted = [&](const Texture& texture) { return &texture == test.Repainted; };
        const Changes::Areas changed =
            Changes::Between({&last, Colors::Black, screen}, {&test.Next, test.Background, test.Viewport}, repainted);
        ASSERT_EQ(changed.has_value(), test.Changed.has_value()) << test.What;
        if (changed) {
            EXPECT_THAT(Sorted(*changed), ElementsAreArray(Sorted(*test.Changed))) << test.What;
        }
    }
    EXPECT_FALSE(Changes::Between({nullptr, Colors::Black, screen}, {&last, Colors::Black, screen}, [](const Texture&) {
        return false;
    })) << "the first frame";
}

// A faded triangle or one shrunk flat paints nothing, so it changes nothing where it moves, comes or goes; it changes
// what it covers once it is seen, and before that nothing.
TEST(ChangesTest, TrianglesThatPaintNothingChangeNothing) {
    Texture picture(1, 1, Texture::Filter::Point);
    const Rect screen{0, 0, 1024, 768};
    // The second triangle at `x`, faded out or squashed onto a line.
    const auto second = [&](float x, bool clear, bool flat) {
        DrawList list = Triangles(&picture, x);
        for (int v = 3; v < 6; ++v) {
            if (clear) list.Vertices[v].Tint = {};
            if (flat) list.Vertices[v].Y = 0;
        }
        return list;
    };
    struct Case {
        std::string What;
        DrawList Last, Next;
        std::vector<Rect> Changed;
    };
    const Case cases[] = {
        {"a clear one moved", second(100, true, false), second(200, true, false), {}},
        {"a flat one moved", second(100, false, true), second(200, false, true), {}},
        {"a clear one seen", second(100, true, false), second(200, false, false), {{200, 0, 10, 10}}},
        {"a seen one faded", second(100, false, false), second(200, true, false), {{100, 0, 10, 10}}},
        {"a clear one gone", second(100, true, false), Drawables(&picture, {{1, 0}}), {}},
        {"a clear one come", Drawables(&picture, {{1, 0}}), second(100, true, false), {}},
    };
    for (const Case& test : cases) {
        const Changes::Areas changed =
            Changes::Between({&test.Last, Colors::Black, screen}, {&test.Next, Colors::Black, screen},
                             [](const Texture&) { return false; });
        ASSERT_TRUE(changed) << test.What;
        EXPECT_THAT(Sorted(*changed), ElementsAreArray(Sorted(test.Changed))) << test.What;
    }
}

// Areas that add up to more than the screen are as well painted whole; many small ones are merged into a few.
// Spots of 5 units, 60 apart, are too far apart to be joined: up to the most areas each is painted alone, and past
// that each further spot joins the area that it grows least, a neighbour's, so that the areas stay small.
TEST(ChangesTest, ManyChangesMergeIntoAFewAreasOrTheWholeScreen) {
    const auto spots = [](std::size_t count) {
        std::vector<Rect> grid;
        for (int row = 0; grid.size() < count; ++row) {
            for (int column = 0; column * 60 + 5 <= Screen::Width() && grid.size() < count; ++column)
                grid.push_back({column * 60.0f, row * 60.0f, 5, 5});
        }
        return grid;
    };
    Changes changes;
    changes.ToRepaint(std::nullopt, 0);
    for (const std::size_t count : {std::size_t{40}, Changes::MostAreas, Changes::MostAreas + 1, std::size_t{160}}) {
        const std::vector<Rect> many = spots(count);
        const Changes::Areas merged = changes.ToRepaint(many, 1);
        ASSERT_TRUE(merged) << count;
        EXPECT_EQ(merged->size(), std::min(count, Changes::MostAreas)) << count;
        for (const Rect& spot : many) {
            EXPECT_TRUE(std::ranges::any_of(*merged, [&](const Rect& area) { return area.Intersection(spot) == spot; }))
                << count << ": " << spot.x << ", " << spot.y;
        }
        float painted = 0;
        for (std::size_t i = 0; i < merged->size(); ++i) {
            const Rect& area = (*merged)[i];
            painted += area.width * area.height;
            EXPECT_LE(std::max(area.width, area.height), Screen::Width() / 4)
                << count << ": " << area.x << ", " << area.y;
            for (std::size_t j = i + 1; j < merged->size(); ++j) EXPECT_FALSE(area.Overlaps((*merged)[j])) << count;
        }
        EXPECT_LE(painted, Screen::Width() * Screen::Height() / 20) << count;
    }
    const float width = Screen::Width();
    EXPECT_FALSE(changes.ToRepaint(std::vector<Rect>{{0, 0, width, 500}, {0, 300, width, 468}}, 1));

    // Spots a hair apart are painted in one pass, and spots far apart in passes of their own, not as one large area.
    const Changes::Areas near =
        changes.ToRepaint(std::vector<Rect>{{0, 0, 10, 10}, {12, 0, 10, 10}, {500, 0, 10, 10}}, 1);
    ASSERT_TRUE(near);
    EXPECT_THAT(Sorted(*near), ElementsAreArray({Rect{0, 0, 22, 10}, Rect{500, 0, 10, 10}}));
}

}  // namespace
}  // namespace engine
