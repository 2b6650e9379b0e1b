#include "engine/audio/VorbisFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/Log.h"

namespace engine {

VorbisFile::VorbisFile(const std::filesystem::path& file)
    : decoder_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!decoder_) throw Error("The sound {} is damaged", file.string());
}

std::size_t VorbisFile::Frames() const { return stb_vorbis_stream_length_in_samples(decoder_.get()); }

std::size_t VorbisFile::Read(std::span<std::int16_t> interleaved, int channels) {
    return stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels, interleaved.data(),
                                                    static_cast<int>(interleaved.size()));
}

void VorbisFile::Rewind() { stb_vorbis_seek_start(decoder_.get()); }

}  // namespace engine
