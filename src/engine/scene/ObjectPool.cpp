#include "engine/scene/ObjectPool.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Object ObjectPool::Take() {
    while (!idle_.empty() && !idle_.front()) idle_.pop_front();
    Object object;
    if (idle_.empty()) {
        object = make_();
        object.KeepAcrossScenes();
        Node::Of(object).OwnComponents = object.Components().size();
    } else {
        object = idle_.front();
        idle_.pop_front();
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
    std::exchange(node.LentBy, nullptr)->idle_.push_back(node.Handle());
}

// A level's thousands of tiles leave one parent together: taking them out of its list one at a time would search
// the whole list for each.
void ObjectPool::Return(std::span<const Object> objects) {
    std::vector<Node*> parents;
    for (const Object object : objects) {
        Node* node = object ? &Node::Of(object) : nullptr;
        if (!node || !node->LentBy || node->Doomed || !node->Parent) continue;
        const bool known = !parents.empty() && (parents.back() == node->Parent ||
                                                std::ranges::find(parents, node->Parent) != parents.end());
        if (!known) parents.push_back(node->Parent);
        node->Parent = nullptr;
    }
    // A child that has left no longer names its parent.
    for (Node* parent : parents) {
        std::erase_if(parent->Children, [&](const Node* child) { return child->Parent != parent; });
    }
    for (const Object object : objects) Return(object);
}

void ObjectPool::ReturnAll() {
    std::vector<Object> lent;
    for (Node& node : World::Get().Nodes()) {
        if (node.LentBy == this) lent.push_back(node.Handle());
    }
    Return(lent);
}

}  // namespace engine
