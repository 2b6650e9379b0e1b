#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ogg Vorbis files put together by hand, header by header, with their pages sealed as an encoder would seal them:
// for the files that no encoder writes.
namespace engine::HandMadeOgg {

// Bits packed from the lowest of each byte, as the format packs them.
class Bits {
public:
    Bits& Put(std::uint64_t value, int count) {
        for (int bit = 0; bit < count; ++bit, ++at_) {
            if (at_ % 8 == 0) bytes_.push_back(0);
            bytes_.back() = static_cast<char>(bytes_.back() | (((value >> bit) & 1) << (at_ % 8)));
        }
        return *this;
    }
    Bits& Put(std::string_view bytes) {
        for (const char byte : bytes) Put(static_cast<std::uint8_t>(byte), 8);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::uint64_t at_ = 0;
};

inline std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t sum = 0;
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum & 0x80000000u) ? 0x04c11db7u : 0);
    }
    return sum;
}

// Gives the page at byte `page` of `file` its checksum again.
inline void Reseal(std::string& file, std::size_t page) {
    const std::size_t segments = static_cast<std::uint8_t>(file[page + 26]);
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<std::uint8_t>(file[page + 27 + i]);
    file.replace(page + 22, 4, 4, '\0');
    const std::uint32_t sum = Checksum(std::string_view(file).substr(page, size));
    for (int i = 0; i < 4; ++i) file[page + 22 + i] = static_cast<char>(sum >> (8 * i));
}

// One page of whole packets, each shorter than 255 x 255 bytes.
inline std::string Page(const std::vector<std::string>& packets, std::uint32_t sequence, char flags,
                        std::int64_t granule = 0) {
    std::string lacing;
    for (const std::string& packet : packets) {
        lacing.append(packet.size() / 255, '\xff');
        lacing.push_back(static_cast<char>(packet.size() % 255));
    }
    std::string page("OggS\0", 5);
    page.push_back(flags);
    for (int i = 0; i < 8; ++i) page.push_back(static_cast<char>(static_cast<std::uint64_t>(granule) >> (8 * i)));
    page += std::string("\x51\x55\x49\x4c", 4);  // the stream's number
    for (int i = 0; i < 4; ++i) page.push_back(static_cast<char>(sequence >> (8 * i)));
    page += std::string(4, '\0');
    page.push_back(static_cast<char>(lacing.size()));
    page += lacing;
    for (const std::string& packet : packets) page += packet;
    Reseal(page, 0);
    return page;
}

// The identification header, with short blocks of 2 to the `shortBlock` samples and long ones of 2 to the `longBlock`.
inline std::string Identification(int channels = 1, std::uint32_t rate = 44100, int shortBlock = 8,
                                  int longBlock = 11) {
    return Bits()
        .Put("\x01vorbis")
        .Put(0, 32)
        .Put(channels, 8)
        .Put(rate, 32)
        .Put(0, 32)
        .Put(0, 32)
        .Put(0, 32)
        .Put(shortBlock, 4)
        .Put(longBlock, 4)
        .Put(1, 1)
        .Bytes();
}

inline std::string Comments() { return Bits().Put("\x03vorbis").Put(0, 32).Put(0, 32).Put(1, 1).Bytes(); }

// A comment header of a vendor string of `vendor` bytes and `count` comments of `length` bytes each.
inline std::string Comments(std::uint32_t vendor, std::uint32_t count, std::uint32_t length) {
    const auto number = [](std::uint32_t value) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    std::string header = "\x03vorbis" + number(vendor) + std::string(vendor, 'v') + number(count);
    header.reserve(header.size() + std::uint64_t{count} * (4 + length) + 1);
    for (std::uint32_t comment = 0; comment < count; ++comment) header += number(length) + std::string(length, 'c');
    return header + '\x01';
}

struct Codebook {
    std::uint32_t Entries = 1;
    std::uint32_t Dimensions = 1;
    int Lookup = 0;       // 0, or 1 for a lattice of values, or 2 for values of each entry
    bool Valued = false;  // and then its values written out, so that the decoder reads it whole
};

// Residues that classify their partitions with one codebook, `Classifications` ways.
struct Residues {
    int Count = 1;
    int Classifications = 1;
    int Classbook = 0;
};

// The setup header's codebooks as `books` declare them: every entry of one length, said in a few bits however many
// there are. Then, when `whole`, the least that makes a setup that decodes: a floor and residues that use the first
// book, which should have two entries, and one mapping and mode; packets of one zero byte are then silent.
inline std::string Setup(const std::vector<Codebook>& books, bool whole = true, Residues residues = {}) {
    Bits bits;
    bits.Put("\x05vorbis").Put(books.size() - 1, 8);
    for (const Codebook& book : books) {
        int length = 0;
        while ((std::uint64_t{1} << length) < book.Entries) ++length;
        int runBits = 0;
        while ((std::uint64_t{1} << runBits) <= book.Entries) ++runBits;
        bits.Put(0x564342, 24).Put(book.Dimensions, 16).Put(book.Entries, 24).Put(1, 1);
        bits.Put(std::max(length, 1) - 1, 5).Put(book.Entries, runBits).Put(book.Lookup, 4);
        if (book.Lookup != 0 && !book.Valued) bits.Put(0, 32).Put(0x60100000, 32).Put(0, 4).Put(0, 1).Put(0, 1);
        if (book.Lookup != 0 && book.Valued) {
            // Values of one bit, all 0: a lattice's side, or one for each entry's every dimension.
            std::uint64_t values = book.Entries * std::uint64_t{book.Dimensions};
            if (book.Lookup == 1) {
                const auto power = [&](std::uint64_t root) {
                    std::uint64_t product = 1;
                    for (std::uint32_t i = 0; i < book.Dimensions && product <= book.Entries; ++i) product *= root;
                    return product;
                };
                for (values = 1; power(values + 1) <= book.Entries;) ++values;
            }
            bits.Put(0, 32).Put(0x60100000, 32).Put(0, 4).Put(0, 1);
            for (std::uint64_t value = 0; value < values; ++value) bits.Put(0, 1);
        }
    }
    if (!whole) return bits.Bytes();
    bits.Put(0, 6).Put(0, 16);                                // time transforms
    bits.Put(0, 6).Put(1, 16).Put(0, 5).Put(1, 2).Put(8, 4);  // a floor of two points
    bits.Put(residues.Count - 1, 6);
    for (int residue = 0; residue < residues.Count; ++residue) {
        bits.Put(0, 16).Put(0, 24).Put(0, 24).Put(0, 24);  // of nothing
        bits.Put(residues.Classifications - 1, 6).Put(residues.Classbook, 8);
        for (int i = 0; i < residues.Classifications; ++i) bits.Put(0, 3).Put(0, 1);
    }
    bits.Put(0, 6).Put(0, 16).Put(0, 1).Put(0, 1).Put(0, 2).Put(0, 8).Put(0, 8).Put(0, 8);  // a mapping
    bits.Put(0, 6).Put(0, 1).Put(0, 16).Put(0, 16).Put(0, 8);                               // a mode
    bits.Put(1, 1);
    return bits.Bytes();
}

// Packets of silence, for `Setup`.
inline std::vector<std::string> Silence(int packets) { return std::vector<std::string>(packets, std::string(1, '\0')); }

// A whole file: the headers on pages of their own, then `audio` packets, on pages of at most 200, the last of which
// ends the stream.
inline std::string File(const std::string& identification, const std::string& setup,
                        const std::vector<std::string>& audio = {}, std::int64_t granule = 0) {
    std::string file = Page({identification}, 0, 2) + Page({Comments(), setup}, 1, 0);
    std::uint32_t sequence = 2;
    for (std::size_t at = 0; at + 200 < audio.size(); at += 200, ++sequence) {
        file += Page({audio.begin() + at, audio.begin() + at + 200}, sequence, 0, granule);
    }
    const std::size_t last = audio.size() - (audio.empty() ? 0 : (audio.size() - 1) % 200 + 1);
    return file + Page({audio.begin() + last, audio.end()}, sequence, 4, granule);
}

// A whole file of any packets, on pages of up to 255 segments that they run on across, the last ending the stream.
inline std::string Paged(const std::string& identification, const std::string& comments, const std::string& setup,
                         const std::vector<std::string>& audio) {
    std::string file = Page({identification}, 0, 2);
    std::uint32_t sequence = 1;
    std::string lacing, body;
    bool continued = false;
    const auto seal = [&](char flags) {
        std::string page("OggS\0", 5);
        page.push_back(static_cast<char>(flags | (continued ? 1 : 0)));
        page += std::string(8, '\0') + std::string("\x51\x55\x49\x4c", 4);
        for (int i = 0; i < 4; ++i) page.push_back(static_cast<char>(sequence >> (8 * i)));
        page += std::string(4, '\0') + static_cast<char>(lacing.size()) + lacing + body;
        Reseal(page, 0);
        file += page;
        ++sequence;
        lacing.clear();
        body.clear();
    };
    std::vector<std::string_view> packets = {comments, setup};
    packets.insert(packets.end(), audio.begin(), audio.end());
    for (const std::string_view packet : packets) {
        for (std::size_t at = 0;;) {
            const std::size_t segment = std::min<std::size_t>(255, packet.size() - at);
            lacing.push_back(static_cast<char>(segment));
            body += packet.substr(at, segment);
            at += segment;
            if (lacing.size() == 255) {
                seal(0);
                continued = segment == 255;
            }
            if (segment < 255) break;
        }
    }
    seal(4);
    return file;
}

// `file` with its last page claiming to end at `granule`.
inline std::string WithLastGranule(std::string file, std::int64_t granule) {
    const std::size_t page = file.rfind("OggS");
    for (int i = 0; i < 8; ++i) file[page + 6 + i] = static_cast<char>(static_cast<std::uint64_t>(granule) >> (8 * i));
    Reseal(file, page);
    return file;
}

}  // namespace engine::HandMadeOgg
