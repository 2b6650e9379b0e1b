#pragma once

#include <optional>
#include <string_view>

// clang-format off
#define ENGINE_KEYS(X) \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) \
    X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) \
    X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8) X(Keypad9) \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) \
    X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow) X(PageUp) X(PageDown) X(Home) X(End) X(Insert) X(Delete) \
    X(Space) X(Return) X(Escape) X(Tab) X(Backspace) X(Plus) X(Minus) X(Comma) X(Period) X(Slash) X(Backslash) \
    X(Semicolon) X(Quote) X(BackQuote) X(LeftBracket) X(RightBracket) \
    X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)
// clang-format on

namespace engine {

#define ENGINE_KEY_ENUMERATOR(name) name,
enum class Key { ENGINE_KEYS(ENGINE_KEY_ENUMERATOR) Count };
#undef ENGINE_KEY_ENUMERATOR

std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
