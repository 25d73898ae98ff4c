#pragma once
// Key of a cached texture: a name (art name or text) and two numbers (pixel size, or pixel size and
// style), looked up by string_view so finding an entry allocates nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quillet {

struct TextureKey {
    std::string name;
    int a = 0, b = 0;
};

struct TextureKeyView {
    std::string_view name;
    int a = 0, b = 0;
};

struct TextureKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextureKeyView& k) const noexcept {
        std::size_t h = std::hash<std::string_view>{}(k.name);
        h ^= (static_cast<std::size_t>(static_cast<std::uint32_t>(k.a)) << 1) * 0x9E3779B97F4A7C15ull;
        h ^= (static_cast<std::size_t>(static_cast<std::uint32_t>(k.b)) + 0x7F4A7C15ull) * 0xC2B2AE3D27D4EB4Full;
        return h;
    }
    std::size_t operator()(const TextureKey& k) const noexcept { return (*this)(TextureKeyView{k.name, k.a, k.b}); }
};

struct TextureKeyEqual {
    using is_transparent = void;
    static TextureKeyView View(const TextureKey& k) { return {k.name, k.a, k.b}; }
    static TextureKeyView View(const TextureKeyView& k) { return k; }
    template <class L, class R>
    bool operator()(const L& l, const R& r) const noexcept {
        const TextureKeyView x = View(l), y = View(r);
        return x.a == y.a && x.b == y.b && x.name == y.name;
    }
};

}  // namespace quillet
