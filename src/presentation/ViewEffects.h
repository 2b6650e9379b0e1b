#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;

// One-shot effects. Each call sets one going and returns at once.
namespace ViewEffects {

// Droplets from the actor's cell, unless the player has turned gore off.
void Bloodsplatter(Actor& actor);
void Websplatter(Actor& actor);
void SlimeSplatter(Actor& actor, Color color, int amount);

// These two tear the actor's picture off: it is flung away, or spun out through a door.
void Murder(Actor& actor, bool bloodOnly);
void Doorway(Actor& actor);

void FloatingBannerText(std::string_view text, Color top = Colors::White, Color bottom = Colors::White);
// The same, lettered in `ink` on a ribbon, so that it reads over a page of other lettering or a busy level, and
// wrapped to lie within the screen; `above` raises it off the middle, where the hero stands.
void FloatingBannerOnRibbon(std::string_view text, Color ink, float above = 0);
void NoteText(std::string_view text);
void SplashText(std::string_view text, float duration);
void SweepText(std::string_view text, float duration, float scale = 1);  // a band across the screen, with a glint
// Takes down what the four above still show.
void DismissScreenTexts();

void FloatingChatText(const Actor& speaker, std::string_view text);

// A rising row of icons and gains, from text such as "Gold:5,Jewel:2".
void FloatingResourceText(const Actor& over, std::string_view resources);
void FloatingResourceText(Vector3 position, std::string_view resources);

void CloseCurtains(Action after);
void OpenCurtains(float delay);

void ShakeView();
void ShakeCompass();

}  // namespace ViewEffects
}  // namespace QuillonAdventures
