#include "engine/scene/ObjectPool.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Object ObjectPool::Take() {
    while (next_ < idle_.size() && !idle_[next_]) ++next_;
    Object object;
    if (next_ == idle_.size()) {
        idle_.clear();
        next_ = 0;
        object = make_();
        object.KeepAcrossScenes();
        Node::Of(object).OwnComponents = object.Components().size();
    } else {
        object = idle_[next_++];
        object.SetActive(true);
    }
    Node& node = Node::Of(object);
    node.LentBy = this;
    node.Serial = World::Get().NextSerial();
    return object;
}

void ObjectPool::Return(Object object) {
    if (!object) return;
    Node& node = Node::Of(object);
    const bool alreadyIdle = !node.LentBy && node.OwnComponents > 0;
    if (node.Doomed || alreadyIdle) return;
    if (!node.LentBy) return object.Destroy();

    object.DetachChildren();
    object.SetActive(false);
    node.Link(nullptr);
    while (node.Components.size() > node.OwnComponents) node.Detach(*node.Components.back());
    node.Position = {};
    node.Turn = Rotation{1, 0, 0, 0};
    node.Scale = {1, 1, 1};
    node.Moved();
    node.Wobble = {};
    node.Tag.clear();
    node.Layer = DefaultLayer;
    ++node.Generation;
    ObjectPool& owner = *std::exchange(node.LentBy, nullptr);
    if (owner.next_ > 0 && owner.next_ * 2 >= owner.idle_.size()) {
        owner.idle_.erase(owner.idle_.begin(), owner.idle_.begin() + static_cast<std::ptrdiff_t>(owner.next_));
        owner.next_ = 0;
    }
    owner.idle_.push_back(node.Handle());
}

// A level's thousands of tiles leave one parent together: taking them out of its list one at a time would search
// the whole list for each. Those without children of their own go back as they are counted, so that each node is
// reached once; from the first with children on, they go back after the lists are mended, as its children may be
// among them.
void ObjectPool::Return(std::span<const Object> objects) {
    struct Left {
        Node* Parent;
        std::size_t Children;  // that leave it
    };
    std::vector<Left> parents;
    const auto leave = [&](Node& node) {
        if (!node.LentBy || node.Doomed || !node.Parent) return;
        auto known = parents.end();
        if (!parents.empty() && parents.back().Parent == node.Parent) {
            known = std::prev(parents.end());
        } else {
            known = std::ranges::find(parents, node.Parent, &Left::Parent);
        }
        if (known == parents.end()) known = parents.insert(known, {node.Parent, 0});
        ++known->Children;
        node.Parent = nullptr;
    };
    std::size_t returned = 0;
    for (; returned < objects.size(); ++returned) {
        const Object object = objects[returned];
        if (!object) continue;
        Node& node = Node::Of(object);
        if (!node.Children.empty()) break;
        leave(node);
        Return(object);
    }
    const std::span<const Object> rest = objects.subspan(returned);
    for (const Object object : rest) {
        if (object) leave(Node::Of(object));
    }
    // A child that has left no longer names its parent. When all have left, none needs to be asked.
    for (const auto& [parent, left] : parents) {
        if (left == parent->Children.size()) {
            parent->Children.clear();
        } else {
            std::erase_if(parent->Children, [&](const Node* child) { return child->Parent != parent; });
        }
    }
    for (const Object object : rest) Return(object);
}

void ObjectPool::ReturnAll() {
    std::vector<Object> lent;
    for (Node& node : World::Get().Nodes()) {
        if (node.LentBy == this) lent.push_back(node.Handle());
    }
    Return(lent);
}

}  // namespace engine
