#pragma once

#include <deque>
#include <map>
#include <string>

#include "bake/art/Sprite.h"
#include "bake/support/Problems.h"

namespace bake {

// Every sprite and puppet that the art folder describes, in file order. Nothing is rendered yet.
class Catalogue {
public:
    Catalogue(const Path& folder, Problems& problems);

    const std::deque<Sprite>& Sprites() const { return sprites_; }
    const std::map<std::string, Puppet>& Puppets() const { return puppets_; }

    // By "Atlas,name", or by the name alone in the animation atlas. These fail if there is none.
    const Sprite& SpriteNamed(const std::string& name) const;
    const Puppet& PuppetNamed(const std::string& name) const;

    // The ImageRemap text that dresses a rig in this skin.
    std::string RemapFor(const std::string& skin) const;

private:
    const Sprite* Add(Sprite sprite);

    std::deque<Sprite> sprites_;
    std::map<std::string, const Sprite*> byName_;
    std::map<std::string, Puppet> puppets_;
};

}  // namespace bake
