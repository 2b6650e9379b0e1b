#include "engine/audio/VorbisFile.h"

#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

// The decoder checks what it reads as it builds its tables, but not how large they grow: the codebooks of a setup
// header of a few hundred bytes can make it allocate gigabytes. So the headers are read here first and what they
// would make it hold reckoned in bytes, and held to what a sound may take. It also passes over a page lost at the end
// of a file without a word, so the pages are checked here whole, and a damaged page further in is a hole in the
// stream, which is damage.

namespace engine {
namespace {

constexpr std::size_t HeaderPackets = 3;  // identification, comments, setup
// Of the three together, as gathered here and by the decoder: an encoder's take a few KB, and a picture among the
// comments some hundreds.
constexpr std::size_t MostHeaderBytes = 2 << 20;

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

// The header packets of one Ogg stream, or what is wrong with its pages: each must be whole and match its checksum,
// and they must follow each other from the page that begins the stream to the one that ends it, at the end of the
// file. Of a file whose pages have been checked before, only those that hold the headers are read.
struct PagesRead {
    std::vector<std::string> Headers;
    std::optional<std::string> Damage;
};

PagesRead ReadPages(std::string_view file, bool whole) {
    constexpr std::size_t HeaderSize = 27, ChecksumAt = 22;
    constexpr char Begins = 2, Ends = 4;
    PagesRead pages{.Headers = {std::string()}};
    const auto damaged = [&](std::string damage) {
        pages.Damage = std::move(damage);
        return pages;
    };
    if (file.empty()) return damaged("it is empty");
    std::uint32_t stream = 0;
    bool ended = false, packetBegins = true;
    std::size_t headerBytes = 0;
    for (std::size_t at = 0, page = 0; at < file.size() && !ended; ++page) {
        if (!whole && pages.Headers.size() > HeaderPackets) break;
        if (file.size() - at < HeaderSize || file.substr(at, 5) != std::string_view("OggS\0", 5))
            return damaged(fmt::format("byte {} begins no page", at));
        const std::size_t segments = static_cast<std::uint8_t>(file[at + HeaderSize - 1]);
        if (file.size() - at < HeaderSize + segments) return damaged("it is cut short");
        std::size_t size = HeaderSize + segments;
        for (std::size_t i = 0; i < segments; ++i) size += static_cast<std::uint8_t>(file[at + HeaderSize + i]);
        if (file.size() - at < size) return damaged("it is cut short");

        const std::uint32_t sum =
            Checksum(file.substr(at + ChecksumAt + 4, size - ChecksumAt - 4),
                     Checksum(std::string_view("\0\0\0\0", 4), Checksum(file.substr(at, ChecksumAt))));
        if (sum != Uint32At(file, at + ChecksumAt))
            return damaged(fmt::format("the page at byte {} does not match its checksum", at));
        const char flags = file[at + 5];
        if (page == 0) stream = Uint32At(file, at + 14);
        if ((page == 0) != ((flags & Begins) != 0) || Uint32At(file, at + 14) != stream ||
            Uint32At(file, at + 18) != page)
            return damaged(fmt::format("the page at byte {} is out of place", at));
        for (std::size_t i = 0, body = at + HeaderSize + segments; i < segments; ++i) {
            const std::size_t lacing = static_cast<std::uint8_t>(file[at + HeaderSize + i]);
            if (pages.Headers.size() <= HeaderPackets) {
                if ((headerBytes += lacing) > MostHeaderBytes)
                    return damaged(fmt::format("its headers hold more than {} bytes", MostHeaderBytes));
                pages.Headers.back() += file.substr(body, lacing);
                if (lacing < 255) pages.Headers.emplace_back();
            } else if (!whole) {
                break;
            } else if (packetBegins && lacing >= 7 && (file[body] & 1) != 0 && file.substr(body + 1, 6) == "vorbis") {
                // A header after the first three: the start of a second stream under the first one's number, whose
                // sound the decoder would decode with the first one's books, as noise.
                return damaged(fmt::format("the page at byte {} begins a second stream", at));
            } else {
                packetBegins = lacing < 255;
            }
            body += lacing;
        }
        at += size;
        ended = (flags & Ends) != 0;
        if (ended && at != file.size()) return damaged(fmt::format("it goes on after its end, at byte {}", at));
    }
    if (pages.Headers.size() <= HeaderPackets || (whole && !ended)) return damaged("it is cut short");
    pages.Headers.resize(HeaderPackets);
    return pages;
}

// The bits of a header packet, from the lowest of each byte, as the format packs them. Once a read runs past the
// end, every later one fails too, so that a value read after another is never there without it.
class Bits {
public:
    explicit Bits(std::string_view packet) : packet_(packet) {}

    std::optional<std::uint64_t> Read(int count) {
        if (ranOut_ || static_cast<std::uint64_t>(count) > Left()) return RunOut();
        std::uint64_t value = 0;
        for (int bit = 0; bit < count; ++bit, ++at_) {
            value |= static_cast<std::uint64_t>((static_cast<std::uint8_t>(packet_[at_ / 8]) >> (at_ % 8)) & 1) << bit;
        }
        return value;
    }
    bool Skip(std::uint64_t count) {
        if (count > Left()) return RunOut().has_value();
        at_ += count;
        return true;
    }
    std::uint64_t Left() const { return ranOut_ ? 0 : 8 * packet_.size() - at_; }

private:
    std::optional<std::uint64_t> RunOut() {
        ranOut_ = true;
        return std::nullopt;
    }

    bool ranOut_ = false;
    std::string_view packet_;
    std::uint64_t at_ = 0;
};

int BitsFor(std::uint64_t value) {
    int bits = 0;
    for (; value != 0; value >>= 1) ++bits;
    return bits;
}

// The largest whole number whose `dimensions`th power is at most `entries`.
std::uint64_t Root(std::uint64_t entries, std::uint64_t dimensions) {
    const auto fits = [&](std::uint64_t root) {
        std::uint64_t power = 1;
        for (std::uint64_t i = 0; i < dimensions; ++i) {
            if (power > entries / root) return false;
            power *= root;
        }
        return true;
    };
    std::uint64_t low = 1, high = entries;
    while (low < high) {
        const std::uint64_t middle = low + (high - low + 1) / 2;
        fits(middle) ? low = middle : high = middle - 1;
    }
    return low;
}

// What the headers make the decoder hold, in bytes, as it unpacks them: each codebook as its lengths and values are
// read and then as the tables it decodes with, each residue's table of partitions, the floors, and the blocks of
// every channel; the comments with their strings, and the header packets as they are gathered from their pages.
// Taken from what the decoder was seen to allocate for such headers, with a margin: the game's own sounds, which
// hold about 200 KB, are reckoned at under 1 MiB.
// The decoder builds each book's tables on its stack too, and dies at about a million entries, so a book is held to
// far fewer.
constexpr std::uint64_t MostEntries = 1 << 16, MostValues = 1 << 20;
constexpr std::uint64_t MostComments = 1000;

struct Cost {
    std::uint64_t Bytes = 256 << 10;  // what any decoder holds: the pages read and the buffers it decodes into
    void Add(std::uint64_t bytes) { Bytes = std::min<std::uint64_t>(Bytes + bytes, std::uint64_t{1} << 62); }
};

struct Identification {
    int Channels = 0;
    int LongBlock = 0;  // 2 to this many samples
};

std::optional<std::string> DamageInIdentification(std::string_view packet, Identification& identification, Cost& cost) {
    Bits bits(packet);
    if (packet.size() < 30 || packet.substr(0, 7) != "\x01vorbis") return "it holds no sound that can be decoded";
    bits.Skip(7 * 8);
    const auto version = bits.Read(32), channels = bits.Read(8), rate = bits.Read(32);
    if (*version != 0) return fmt::format("it is of version {}, not 0", *version);
    if (*channels == 0 || *channels > VorbisFile::MostChannels)
        return fmt::format("it has {} channels, not 1 to {}", *channels, VorbisFile::MostChannels);
    if (*rate < VorbisFile::LowestRate || *rate > VorbisFile::HighestRate)
        return fmt::format("it is sampled at {} Hz, outside {} to {}", *rate, VorbisFile::LowestRate,
                           VorbisFile::HighestRate);
    bits.Skip(3 * 32 + 4);
    const auto longBlock = bits.Read(4);
    if (*longBlock < 6 || *longBlock > 13) return "its identification header is damaged";
    identification = {static_cast<int>(*channels), static_cast<int>(*longBlock)};
    // Each channel's blocks, and the transforms and windows of the two sizes.
    cost.Add((12 * *channels + 16) << *longBlock);
    return std::nullopt;
}

std::optional<std::string> DamageInComments(std::string_view packet, Cost& cost) {
    if (packet.size() < 7 || packet.substr(0, 7) != "\x03vorbis") return "its comments are missing";
    Bits bits(packet.substr(7));
    const auto vendor = bits.Read(32);
    if (!vendor || !bits.Skip(8 * *vendor)) return "its comments are cut short";
    const auto comments = bits.Read(32);
    if (!comments) return "its comments are cut short";
    if (*comments > MostComments) return fmt::format("it holds {} comments, more than {}", *comments, MostComments);
    for (std::uint64_t comment = 0; comment < *comments; ++comment) {
        const auto length = bits.Read(32);
        if (!length || !bits.Skip(8 * *length)) return "its comments are cut short";
    }
    // The packet as it is gathered, twice over while its buffer grows, and each string copied out of it with a
    // pointer and a length of its own.
    cost.Add(4 * packet.size() + 48 * (*comments + 1));
    return std::nullopt;
}

struct Codebook {
    std::uint64_t Entries = 0, Dimensions = 0;
};

std::optional<std::string> DamageInCodebook(Bits& bits, std::uint64_t book, Codebook& codebook, Cost& cost) {
    constexpr std::uint64_t Sync = 0x564342;
    const auto sync = bits.Read(24), dimensions = bits.Read(16), entries = bits.Read(24), ordered = bits.Read(1);
    if (!ordered) return "its setup header is cut short";
    if (*sync != Sync || *dimensions == 0 || *entries == 0) return fmt::format("its codebook {} is damaged", book);
    if (*entries > MostEntries)
        return fmt::format("its codebook {} holds {} entries, more than {}", book, *entries, MostEntries);
    if (*entries * *dimensions > MostValues)
        return fmt::format("its codebook {} holds {} entries of {} values, more than {} values", book, *entries,
                           *dimensions, MostValues);
    codebook = {*entries, *dimensions};
    bool whole = true;
    if (*ordered) {
        const auto first = bits.Read(5);
        whole = first.has_value();
        for (std::uint64_t entry = 0, length = first.value_or(0) + 1; whole && entry < *entries; ++length) {
            const auto run = bits.Read(BitsFor(*entries - entry));
            whole = run && *run <= *entries - entry && length <= 32;
            if (whole) entry += *run;
        }
    } else if (const auto sparse = bits.Read(1); !sparse) {
        whole = false;
    } else {
        for (std::uint64_t entry = 0; whole && entry < *entries; ++entry) {
            const auto used = *sparse ? bits.Read(1) : std::optional<std::uint64_t>(1);
            whole = used && (*used == 0 || bits.Read(5));
        }
    }
    const auto lookup = bits.Read(4);
    if (!whole || !lookup || *lookup > 2) return fmt::format("its codebook {} is damaged", book);
    // Each entry's length as read, then its codeword, its place and its length in the tables decoded with.
    cost.Add(16 * *entries + 512);
    if (*lookup != 0) {
        bits.Skip(64);
        const auto valueBits = bits.Read(4), sequence = bits.Read(1);
        if (!sequence) return fmt::format("its codebook {} is damaged", book);
        const std::uint64_t values = *lookup == 1 ? Root(*entries, *dimensions) : *entries * *dimensions;
        if (values > bits.Left() / (*valueBits + 1) || !bits.Skip(values * (*valueBits + 1)))
            return fmt::format("its codebook {} is damaged", book);
        // The values as read, and then every entry's vector of them as floats.
        cost.Add(8 * values + 4 * *entries * *dimensions);
    }
    return std::nullopt;
}

// Reads `count` books, each of `width` bits, that must name codebooks there are.
bool ReadBooks(Bits& bits, std::uint64_t count, int width, std::size_t books) {
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto book = bits.Read(width);
        if (!book || *book >= books) return false;
    }
    return true;
}

bool ReadFloor(Bits& bits, std::size_t books, const Identification& identification, Cost& cost) {
    const auto type = bits.Read(16);
    if (!type || *type > 1) return false;
    cost.Add((std::uint64_t{8} << identification.LongBlock) + 2048);
    if (*type == 0) {
        bits.Skip(8 + 16 + 16 + 6 + 8);
        const auto count = bits.Read(4);
        return count && ReadBooks(bits, *count + 1, 8, books);
    }
    const auto partitions = bits.Read(5);
    if (!partitions) return false;
    std::vector<std::uint64_t> classOf(*partitions);
    std::uint64_t classes = 0;
    for (auto& partitionClass : classOf) {
        partitionClass = bits.Read(4).value_or(0);
        classes = std::max(classes, partitionClass + 1);
    }
    std::vector<std::uint64_t> dimensions(classes);
    for (auto& classDimensions : dimensions) {
        classDimensions = bits.Read(3).value_or(0) + 1;
        const auto subclasses = bits.Read(2);
        if (!subclasses || (*subclasses != 0 && !ReadBooks(bits, 1, 8, books))) return false;
        // A subclass's book is one more than its number, and 0 for none.
        if (!ReadBooks(bits, std::uint64_t{1} << *subclasses, 8, books + 1)) return false;
    }
    bits.Skip(2);
    const auto rangeBits = bits.Read(4);
    if (!rangeBits) return false;
    for (const std::uint64_t partitionClass : classOf) {
        if (!bits.Skip(dimensions[partitionClass] * *rangeBits)) return false;
    }
    return true;
}

bool ReadResidue(Bits& bits, const std::vector<Codebook>& books, Cost& cost) {
    const auto type = bits.Read(16);
    if (!type || *type > 2) return false;
    bits.Skip(24 + 24 + 24);
    const auto classifications = bits.Read(6), classbook = bits.Read(8);
    if (!classbook || *classbook >= books.size()) return false;
    std::uint64_t stages = 0;
    for (std::uint64_t i = 0; i <= *classifications; ++i) {
        const auto low = bits.Read(3), high = bits.Read(1).value_or(0) ? bits.Read(5) : std::optional<std::uint64_t>(0);
        if (!low || !high) return false;
        stages += std::popcount(*high * 8 + *low);
    }
    if (!ReadBooks(bits, stages, 8, books.size())) return false;
    // A table of every combination of classifications that its classbook's entries can name.
    std::uint64_t combinations = 1;
    const Codebook& book = books[*classbook];
    for (std::uint64_t i = 0; i < book.Dimensions && combinations <= MostValues; ++i)
        combinations *= *classifications + 1;
    cost.Add(combinations * (4 * book.Dimensions + 48) + 64 * (*classifications + 1) + 1024);
    return true;
}

bool ReadMapping(Bits& bits, std::uint64_t floors, std::uint64_t residues, const Identification& identification,
                 Cost& cost) {
    const auto type = bits.Read(16), split = bits.Read(1);
    if (!split || *type != 0) return false;
    const std::uint64_t submaps = *split ? bits.Read(4).value_or(0) + 1 : 1;
    if (bits.Read(1).value_or(0)) {
        const int width = BitsFor(identification.Channels - 1);
        bits.Skip((bits.Read(8).value_or(0) + 1) * 2 * width);
    }
    if (bits.Read(2).value_or(1) != 0) return false;
    if (submaps > 1) bits.Skip(4 * identification.Channels);
    for (std::uint64_t i = 0; i < submaps; ++i) {
        bits.Skip(8);
        const auto floor = bits.Read(8), residue = bits.Read(8);
        if (!residue || *floor >= floors || *residue >= residues) return false;
    }
    cost.Add(1024 + 64 * identification.Channels);
    return true;
}

std::optional<std::string> DamageInSetup(std::string_view packet, const Identification& identification, Cost& cost) {
    if (packet.size() < 7 || packet.substr(0, 7) != "\x05vorbis") return "its setup header is missing";
    Bits bits(packet.substr(7));
    const auto count = bits.Read(8);
    if (!count) return "its setup header is cut short";
    std::vector<Codebook> books(*count + 1);
    for (std::uint64_t book = 0; book < books.size(); ++book) {
        if (auto damage = DamageInCodebook(bits, book, books[book], cost)) return damage;
    }
    // Then what decodes with the books: the time transforms, which are placeholders, the floors and residues, the
    // mappings that choose among them and the modes that choose a mapping.
    const auto times = bits.Read(6);
    for (std::uint64_t i = 0; times && i <= *times; ++i) {
        if (bits.Read(16).value_or(1) != 0) return "its setup header is damaged";
    }
    const auto floors = bits.Read(6);
    for (std::uint64_t i = 0; floors && i <= *floors; ++i) {
        if (!ReadFloor(bits, books.size(), identification, cost)) return fmt::format("its floor {} is damaged", i);
    }
    const auto residues = bits.Read(6);
    for (std::uint64_t i = 0; residues && i <= *residues; ++i) {
        if (!ReadResidue(bits, books, cost)) return fmt::format("its residue {} is damaged", i);
    }
    const auto mappings = bits.Read(6);
    for (std::uint64_t i = 0; mappings && i <= *mappings; ++i) {
        if (!ReadMapping(bits, *floors + 1, *residues + 1, identification, cost))
            return fmt::format("its mapping {} is damaged", i);
    }
    const auto modes = bits.Read(6);
    for (std::uint64_t i = 0; modes && i <= *modes; ++i) {
        bits.Skip(1 + 16 + 16);
        if (bits.Read(8).value_or(*mappings + 1) > *mappings) return fmt::format("its mode {} is damaged", i);
    }
    if (bits.Read(1).value_or(0) != 1) return "its setup header is cut short";
    // Gathered from its pages as the comments are.
    cost.Add(3 * packet.size() + 64 * (*modes + 1));
    return std::nullopt;
}

// Gives what the decoder will hold for them, or what is wrong with them.
std::optional<std::string> DamageInHeaders(const std::vector<std::string>& headers, std::size_t& bytes) {
    Identification identification;
    Cost cost;
    if (auto damage = DamageInIdentification(headers[0], identification, cost)) return damage;
    if (auto damage = DamageInComments(headers[1], cost)) return damage;
    if (auto damage = DamageInSetup(headers[2], identification, cost)) return damage;
    if (cost.Bytes > VorbisFile::MostBytes)
        return fmt::format("decoding it would take {} MiB, more than the {} MiB that a sound may", cost.Bytes >> 20,
                           VorbisFile::MostBytes >> 20);
    bytes = static_cast<std::size_t>(cost.Bytes);
    return std::nullopt;
}

std::string_view Reason(long error) {
    switch (error) {
        case OV_HOLE: return "a page is missing";
        case OV_EREAD: return "it cannot be read";
        case OV_ENOTVORBIS: return "it holds no sound that can be decoded";
        case OV_EVERSION: return "it is of another version";
        case OV_EBADHEADER: return "its headers do not hold together";
        case OV_EBADLINK: return "its headers do not hold together";  // it can tell only when it begins to decode
        default: return "it cannot be decoded";
    }
}

}  // namespace

// The bytes in memory, read as the decoder asks for them.
struct VorbisFile::Source {
    std::shared_ptr<const std::string> Bytes;
    std::size_t At = 0;

    static std::size_t ReadSome(void* into, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<Source*>(source);
        const std::size_t read = std::min(size * count, self.Bytes->size() - self.At);
        std::memcpy(into, self.Bytes->data() + self.At, read);
        self.At += read;
        return read / std::max<std::size_t>(size, 1);
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Source*>(source);
        const auto size = static_cast<ogg_int64_t>(self.Bytes->size());
        const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self.At) : size;
        if (offset < -from || offset > size - from) return -1;
        self.At = static_cast<std::size_t>(from + offset);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<Source*>(source)->At); }
};

struct VorbisFile::Decoder {
    OggVorbis_File File{};
    ~Decoder() { ov_clear(&File); }
};

VorbisFile::VorbisFile(std::shared_ptr<const std::string> bytes, std::string name, Pages pages)
    : name_(std::move(name)), source_(std::make_unique<Source>()) {
    {
        const PagesRead read = ReadPages(*bytes, pages == Pages::Unchecked);
        if (read.Damage) throw Error("The sound {} is damaged: {}", name_, *read.Damage);
        if (const auto damage = DamageInHeaders(read.Headers, bytes_))
            throw Error("The sound {} is damaged: {}", name_, *damage);
    }
    source_->Bytes = std::move(bytes);
    Open();
}

VorbisFile::VorbisFile(const std::filesystem::path& file)
    : VorbisFile(std::make_shared<const std::string>(Files::Read(file, Files::Kind::Sound)), file.string()) {}

VorbisFile::VorbisFile(VorbisFile&&) noexcept = default;
VorbisFile& VorbisFile::operator=(VorbisFile&&) noexcept = default;
VorbisFile::~VorbisFile() = default;

void VorbisFile::Open() {
    decoder_.reset();
    if (Source::Seek(source_.get(), 0, SEEK_SET) != 0) throw Error("The sound {} cannot be read", name_);
    auto decoder = std::make_unique<Decoder>();
    const ov_callbacks callbacks{Source::ReadSome, Source::Seek, nullptr, Source::Tell};
    if (const int error = ov_open_callbacks(source_.get(), &decoder->File, nullptr, 0, callbacks); error != 0) {
        decoder->File = {};
        throw Error("The sound {} is damaged: {}", name_, Reason(error));
    }
    // The decoder builds its tables from the books as it decodes the first packet, so that is done here, where the
    // file is opened, and not wherever it is first read.
    std::array<char, 2 * sizeof(std::int16_t) * MostChannels> first{};
    int stream = 0;
    if (const long read = ov_read(&decoder->File, first.data(), first.size(), 0, 2, 1, &stream); read < 0)
        throw Error("The sound {} is damaged: {}", name_, Reason(read));
    if (ov_raw_seek(&decoder->File, 0) != 0)
        throw Error("The sound {} is damaged: it cannot go back to its start", name_);
    const vorbis_info* info = ov_info(&decoder->File, -1);
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
    decoder_ = std::move(decoder);
}

std::size_t VorbisFile::Read(std::span<std::int16_t> interleaved) {
    const std::size_t frameBytes = sizeof(std::int16_t) * channels_;
    const std::size_t wanted = interleaved.size() / channels_ * frameBytes;
    auto* into = reinterpret_cast<char*>(interleaved.data());
    std::size_t read = 0;
    while (read < wanted) {
        int stream = 0;
        const long got = ov_read(&decoder_->File, into + read,
                                 static_cast<int>(std::min<std::size_t>(wanted - read, 1 << 20)), 0, 2, 1, &stream);
        if (got == 0) break;
        if (got < 0) throw Error("The sound {} is damaged: {}", name_, Reason(got));
        if (stream != 0) throw Error("The sound {} is damaged: it holds a second stream", name_);
        read += static_cast<std::size_t>(got);
    }
    return read / frameBytes;
}

void VorbisFile::Rewind() {
    if (ov_raw_seek(&decoder_->File, 0) != 0)
        throw Error("The sound {} is damaged: it cannot go back to its start", name_);
}

Vector2 StereoOf(std::span<const std::int16_t> frame) {
    // The format's layouts by channel count: left, right, centre in both and low frequencies in neither, the
    // surrounds (lower case) on their side and the rear centre in both at -3 dB.
    static constexpr std::string_view Layouts[] = {"C", "LR", "LCR", "LRlr", "LCRlr", "LCRlrF", "LCRlrcF", "LCRlrlrF"};
    constexpr float Down = 0.70710678f;
    if (frame.size() == 1) return Vector2(frame[0]);
    if (frame.size() == 2) return {frame[0], frame[1]};
    const std::string_view layout = Layouts[std::min(frame.size(), std::size(Layouts)) - 1];
    Vector2 sum;
    for (std::size_t i = 0; i < frame.size() && i < layout.size(); ++i) {
        const float sample = frame[i];
        switch (layout[i]) {
            case 'L': sum.x += sample; break;
            case 'R': sum.y += sample; break;
            case 'l': sum.x += Down * sample; break;
            case 'r': sum.y += Down * sample; break;
            case 'C':
            case 'c': sum += Vector2(Down * sample); break;
            default: break;
        }
    }
    return sum;
}

}  // namespace engine
