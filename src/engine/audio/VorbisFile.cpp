#include "engine/audio/VorbisFile.h"

#include <array>
#include <optional>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

// The decoder stops the game when an assertion of its fails. Those that a file could reach:
// - asked for another channel count than the file's, it mixes channels itself and asserts for any count but two, so
//   every file is read at its own count and mixed here;
// - seeking asserts on what it finds, so it is asked to seek only to the start, which searches for nothing.
// The others guard its own Huffman trees, transforms of the sizes that the header is checked for, and a buffer of the
// caller's, which is not given. It also decodes a cut or overwritten file without a word, and trusts the lengths in
// its comments: so the pages and the comments are checked here first.

namespace engine {
namespace {

// The checksum of Ogg pages: CRC-32 with the polynomial 0x04c11db7, shifted left, from 0.
constexpr std::array<std::uint32_t, 256> ChecksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t value = byte << 24;
        for (int bit = 0; bit < 8; ++bit) value = (value << 1) ^ ((value & 0x80000000u) ? 0x04c11db7u : 0);
        table[byte] = value;
    }
    return table;
}();

std::uint32_t Checksum(std::string_view bytes, std::uint32_t sum = 0) {
    for (const char byte : bytes) sum = (sum << 8) ^ ChecksumTable[(sum >> 24) ^ static_cast<std::uint8_t>(byte)];
    return sum;
}

std::uint32_t Uint32At(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Whether the lengths in a comment packet stay within it. The decoder trusts them, and when one runs past the end it
// frees comments that it never read.
bool CommentsFit(std::string_view packet) {
    std::size_t at = 7;
    const auto length = [&]() -> std::optional<std::size_t> {
        if (packet.size() - at < 4) return std::nullopt;
        at += 4;
        return Uint32At(packet, at - 4);
    };
    if (packet.size() < at || packet.substr(0, at) != "\x03vorbis") return false;
    const auto vendor = length();
    if (!vendor || *vendor > packet.size() - at) return false;
    at += *vendor;
    const auto comments = length();
    if (!comments || *comments > (packet.size() - at) / 4) return false;
    for (std::size_t comment = 0; comment < *comments; ++comment) {
        const auto size = length();
        if (!size || *size > packet.size() - at) return false;
        at += *size;
    }
    return at < packet.size();
}

// What is wrong with the pages of one Ogg stream, if anything: each must be whole and match its checksum, and they
// must follow each other from the page that begins the stream to the one that ends it, at the end of the file.
// The second packet, of comments, must hold together too.
std::optional<std::string> DamageIn(std::string_view file) {
    constexpr std::size_t HeaderSize = 27, ChecksumAt = 22;
    constexpr char Begins = 2, Ends = 4;
    if (file.empty()) return "it is empty";
    std::uint32_t stream = 0;
    std::string packet;
    int packets = 0;
    for (std::size_t at = 0, page = 0; at < file.size(); ++page) {
        if (file.size() - at < HeaderSize || file.substr(at, 5) != std::string_view("OggS\0", 5))
            return fmt::format("byte {} begins no page", at);
        const std::size_t segments = static_cast<std::uint8_t>(file[at + HeaderSize - 1]);
        if (file.size() - at < HeaderSize + segments) return "it is cut short";
        std::size_t size = HeaderSize + segments;
        for (std::size_t i = 0; i < segments; ++i) size += static_cast<std::uint8_t>(file[at + HeaderSize + i]);
        if (file.size() - at < size) return "it is cut short";

        const std::uint32_t sum =
            Checksum(file.substr(at + ChecksumAt + 4, size - ChecksumAt - 4),
                     Checksum(std::string_view("\0\0\0\0", 4), Checksum(file.substr(at, ChecksumAt))));
        if (sum != Uint32At(file, at + ChecksumAt))
            return fmt::format("the page at byte {} does not match its checksum", at);
        const char flags = file[at + 5];
        if (page == 0) stream = Uint32At(file, at + 14);
        if ((page == 0) != ((flags & Begins) != 0) || Uint32At(file, at + 14) != stream ||
            Uint32At(file, at + 18) != page)
            return fmt::format("the page at byte {} is out of place", at);
        for (std::size_t i = 0, body = at + HeaderSize + segments; i < segments && packets < 2; ++i) {
            const std::size_t lacing = static_cast<std::uint8_t>(file[at + HeaderSize + i]);
            if (packets == 1) packet += file.substr(body, lacing);
            body += lacing;
            if (lacing < 255 && ++packets == 2 && !CommentsFit(packet)) return "its comments do not hold together";
        }
        at += size;
        if ((flags & Ends) != 0) {
            if (at != file.size()) return fmt::format("it goes on after its end, at byte {}", at);
            return std::nullopt;
        }
    }
    return "it is cut short";
}

}  // namespace

VorbisFile::VorbisFile(const std::filesystem::path& file) : decoder_(nullptr, stb_vorbis_close) {
    std::string bytes = Files::Read(file, Files::Kind::Sound);
    if (const auto damage = DamageIn(bytes)) throw Error("The sound {} is damaged: {}", file.string(), *damage);
    bytes_ = std::make_unique<const std::string>(std::move(bytes));
    decoder_.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes_->data()),
                                          static_cast<int>(bytes_->size()), nullptr, nullptr));
    if (!decoder_) throw Error("The sound {} is damaged: it holds no sound that can be decoded", file.string());
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_.get());
    channels_ = info.channels;
    if (channels_ > MostChannels)
        throw Error("The sound {} has {} channels, more than {}", file.string(), channels_, MostChannels);
    if (info.sample_rate < LowestRate || info.sample_rate > HighestRate)
        throw Error("The sound {} is sampled at {} Hz, outside {} to {}", file.string(), info.sample_rate, LowestRate,
                    HighestRate);
    rate_ = static_cast<int>(info.sample_rate);
}

std::size_t VorbisFile::Frames() const { return stb_vorbis_stream_length_in_samples(decoder_.get()); }

std::size_t VorbisFile::Read(std::span<std::int16_t> interleaved) {
    // At the file's own count the decoder copies channels; at any other it would mix them, and asserts.
    return stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels_, interleaved.data(),
                                                    static_cast<int>(interleaved.size()));
}

void VorbisFile::Rewind() { stb_vorbis_seek_start(decoder_.get()); }

Vector2 StereoOf(std::span<const std::int16_t> frame) {
    // The sides of the format's layouts by channel count: left, right, or centre in both at -3 dB.
    static constexpr std::string_view Layouts[] = {"C", "LR", "LCR", "LRLR", "LCRLR", "LCRLRC", "LCRLRCC", "LCRLRLRC"};
    constexpr float Centre = 0.70710678f;
    if (frame.size() == 1) return Vector2(frame[0]);
    if (frame.size() == 2) return {frame[0], frame[1]};
    const std::string_view sides = Layouts[std::min(frame.size(), std::size(Layouts)) - 1];
    Vector2 sum, weight;
    for (std::size_t i = 0; i < frame.size() && i < sides.size(); ++i) {
        const Vector2 side = sides[i] == 'L' ? Vector2{1, 0} : sides[i] == 'R' ? Vector2{0, 1} : Vector2(Centre);
        sum += side * static_cast<float>(frame[i]);
        weight += side;
    }
    return sum / weight;
}

}  // namespace engine
