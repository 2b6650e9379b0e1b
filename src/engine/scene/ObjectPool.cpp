#include "engine/scene/ObjectPool.h"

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
    object.SetLocalPosition({});
    object.SetLocalAngles({});
    object.SetLocalScale({1, 1, 1});
    node.Wobble = {};
    node.Tag.clear();
    node.Layer = DefaultLayer;
    ++node.Generation;
    std::exchange(node.LentBy, nullptr)->idle_.push_back(node.Handle());
}

void ObjectPool::ReturnAll() {
    for (Node& node : World::Get().Nodes()) {
        if (node.LentBy == this) Return(node.Handle());
    }
}

}  // namespace engine
