#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

// PNG files written byte by byte, so that a test can make one whose chunks pass their checksums and still fail.
namespace QuillonAdventures {

inline void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

inline void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, data.size());
    const std::size_t start = png.size();
    png.append(type).append(data);
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            table[n] = n;
            for (int bit = 0; bit < 8; ++bit) table[n] = table[n] & 1 ? 0xedb88320u ^ (table[n] >> 1) : table[n] >> 1;
        }
        return table;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : std::string_view(png).substr(start)) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    AppendBigEndian(png, ~crc);
}

// Inflated rows in a zlib stream of stored blocks: inflated, they are just what the test made, filter bytes and all.
inline std::string Stored(std::string_view rows) {
    std::string stream = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t count = std::min<std::size_t>(rows.size() - at, 0xffff);
        const bool last = at + count == rows.size();
        for (const std::size_t byte : {std::size_t{last}, count, count >> 8, ~count, ~count >> 8}) {
            stream += static_cast<char>(byte);
        }
        stream.append(rows.substr(at, count));
        at += count;
    } while (at < rows.size());
    std::uint32_t low = 1, high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    AppendBigEndian(stream, high << 16 | low);
    return stream;
}

// An 8-bit RGBA file, its stream cut into chunks as the baker's are.
inline std::string Png(glm::ivec2 size, std::string_view stream, std::size_t chunkSize = 5000) {
    std::string png = "\x89PNG\r\n\x1a\n", header;
    AppendBigEndian(header, size.x);
    AppendBigEndian(header, size.y);
    header.append("\x08\x06\x00\x00\x00", 5);
    AppendChunk(png, "IHDR", header);
    for (std::size_t at = 0; at < stream.size(); at += chunkSize)
        AppendChunk(png, "IDAT", stream.substr(at, chunkSize));
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace QuillonAdventures
