/*
 * Lists the keys once, in a macro that applies another macro to each name, so that the enumeration
 * and the table of names in Key.cpp keep the same entries in the same order.
 */
#pragma once

#include <optional>
#include <string_view>

// clang-format off
#define ENGINE_KEYS(KEY) \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) \
    KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) \
    KEY(Alpha3) KEY(Alpha4) KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9) KEY(Keypad0) KEY(Keypad1) \
    KEY(Keypad2) KEY(Keypad3) KEY(Keypad4) KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9) KEY(F1) \
    KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12) KEY(UpArrow) \
    KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow) KEY(PageUp) KEY(PageDown) KEY(Home) KEY(End) KEY(Insert) \
    KEY(Delete) KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace) KEY(Plus) KEY(Minus) KEY(Comma) \
    KEY(Period) KEY(Slash) KEY(Backslash) KEY(Semicolon) KEY(Quote) KEY(BackQuote) KEY(LeftBracket) \
    KEY(RightBracket) KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)
// clang-format on

namespace engine {

#define ENGINE_KEY_ENUMERATOR(name) name,
// Values run from 0 without gaps: A is 0, B is 1. Count comes last and so equals the number of
// keys; it has no name and must not be passed to KeyName.
enum class Key { ENGINE_KEYS(ENGINE_KEY_ENUMERATOR) Count };
#undef ENGINE_KEY_ENUMERATOR

std::string_view KeyName(Key key);
// The whole name must match, case included: Return is found, return gives nullopt.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
