#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator's own, whose header not every compiler ships.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc)(const volatile void*, std::size_t),
                                                         void (*free)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace QuillonAdventures {

// What the heap grows by while one of these lasts, on every thread and through every library, at its most and at
// the end, and what was allocated in all, however much of it was freed again; counted by the sanitizers' allocator, so
// only in a sanitized build.
class HeapCount {
public:
    static constexpr bool Counts =
#if defined(__SANITIZE_ADDRESS__)
        true;
#else
        false;
#endif

    HeapCount() {
        Install();
        for (auto& slot : counting_) {
            HeapCount* none = nullptr;
            if (slot.compare_exchange_strong(none, this)) return;
        }
    }
    ~HeapCount() {
        for (auto& slot : counting_) {
            HeapCount* self = this;
            slot.compare_exchange_strong(self, nullptr);
        }
    }
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;

    std::ptrdiff_t Peak() const { return peak_; }
    std::ptrdiff_t Held() const { return held_; }
    std::ptrdiff_t Allocated() const { return allocated_; }

private:
    static void Install() {
#if defined(__SANITIZE_ADDRESS__)
        [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
            [](const volatile void*, std::size_t size) { GrowAll(static_cast<std::ptrdiff_t>(size)); },
            [](const volatile void* block) {
                if (block) GrowAll(-static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block)));
            });
#endif
    }

    static void GrowAll(std::ptrdiff_t bytes) {
        for (auto& slot : counting_) {
            if (HeapCount* count = slot) count->Grow(bytes);
        }
    }

    void Grow(std::ptrdiff_t bytes) {
        if (bytes > 0) allocated_ += bytes;
        const std::ptrdiff_t held = held_ += bytes;
        for (std::ptrdiff_t peak = peak_; held > peak && !peak_.compare_exchange_weak(peak, held);) {
        }
    }

    static inline std::array<std::atomic<HeapCount*>, 4> counting_{};  // those that last, one within another
    std::atomic<std::ptrdiff_t> held_ = 0, peak_ = 0, allocated_ = 0;
};

}  // namespace QuillonAdventures
