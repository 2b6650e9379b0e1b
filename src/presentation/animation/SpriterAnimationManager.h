#pragma once

#include "presentation/animation/SpriterAnimation.h"

// Loads each animation once and keeps it for the whole run.
namespace QuillonAdventures::SpriterAnimationManager {

// A missing file is logged and gives an empty animation; a faulty one throws.
const SpriterAnimation& GetAnimation(std::string_view id);

// Everything in the manifest, so that nothing is parsed during play.
void LoadAllAnimations();
std::vector<std::string> ManifestIds();
// Play cannot go on without its animations, so the game reads each afresh before the title: a missing, empty, cut
// short or faulty file, or a manifest that does not list every one, throws one error naming the file, with the line
// where it has one. What it reads is kept for play.
void CheckAnimations();

// Ends every instance. A scene change does so too.
void Init();

// Reads Spriter XML; throws when it is faulty.
SpriterAnimation ParseAnimation(std::string_view id, std::string xml);

}  // namespace QuillonAdventures::SpriterAnimationManager
