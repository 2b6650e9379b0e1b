/*
 * Writes short phrases as single-track MIDI files and measures how long a given MIDI file plays.
 * Writing keeps a running wait that goes out as the delta time before the next event. Measuring
 * reads the tracks one after another, collects their tempo changes in one shared map and then
 * converts ticks to seconds.
 */
#include "bake/audio/Midi.h"

#include <cmath>
#include <map>

namespace bake {
namespace {

constexpr int NoteOff = 0x80, NoteOn = 0x90, ProgramChange = 0xC0, ChannelPressure = 0xD0, SystemMessage = 0xF0;
constexpr int Meta = 0xFF, EndOfTrack = 0x2F, SetTempo = 0x51;
constexpr int PercussionChannel = 9, Velocity = 110;
constexpr int DefaultMicrosecondsPerBeat = 500'000;

// A number is already a key. Otherwise the letter's place in the string is its semitone: "C5"
// gives 12 * 6 + 0 = 72, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
int KeyOf(const std::string& note) {
    if (IsNumber(note)) return Number(note);
    const size_t semitone = std::string_view("C D EF G A B").find(note[0]);
    if (semitone == std::string_view::npos || note.size() < 2) Fail("'{}' is no note", note);
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    return 12 * (int(Number(note.substr(accidental ? 2 : 1))) + 1) + semitone + accidental;
}

std::string BigEndian(uint32_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += char(value >> 8 * bytes);
    return text;
}

// Seven bits to a byte, with the high bit set on all but the last: 1500 becomes 0x8B 0x5C.
std::string VariableLength(uint32_t value) {
    std::string text(1, char(value & 0x7F));
    while (value >>= 7) text.insert(text.begin(), char(value | 0x80));
    return text;
}

struct MidiReader {
    std::string_view Rest;

    std::string_view Take(size_t count) {
        if (count > Rest.size()) Fail("the MIDI file is cut short");
        // Rest moves past the bytes while the old view supplies them. Nothing is copied, so the
        // file's text must outlive the reader.
        return std::exchange(Rest, Rest.substr(count)).substr(0, count);
    }

    uint32_t Fixed(size_t bytes) {
        uint32_t value = 0;
        for (const unsigned char byte : Take(bytes)) value = value << 8 | byte;
        return value;
    }

    uint32_t Variable() {
        uint32_t value = 0, byte = 0;
        do {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return value;
    }
};

// Returns the track's length in ticks, and notes its changes of tempo.
long ScanTrack(MidiReader track, std::map<long, long>& tempos) {
    long tick = 0;
    int status = 0;
    while (!track.Rest.empty()) {
        tick += track.Variable();
        // A byte below 0x80 is data already: the event has left out its status and repeats the
        // previous one.
        if (!track.Rest.empty() && track.Rest[0] & 0x80) status = track.Fixed(1);
        const int kind = status & 0xF0;
        if (kind != SystemMessage) {
            // These two kinds carry one data byte, the other channel messages two.
            track.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
            continue;
        }
        // Only a meta event has a type byte before its length, and the short circuit leaves other
        // system messages unread up to theirs.
        const bool isTempo = status == Meta && track.Fixed(1) == SetTempo;
        MidiReader data{track.Take(track.Variable())};
        if (isTempo) tempos[tick] = data.Fixed(3);
    }
    return tick;
}

}  // namespace

std::string PhraseToMidi(int program, int stepMilliseconds, const Strings& steps) {
    // No tempo event is written, so a reader uses the default of 500 ms a beat, and 500 ticks a
    // beat make each tick 1 ms.
    constexpr int TicksPerBeat = DefaultMicrosecondsPerBeat / 1000;  // a tick is a millisecond
    constexpr int Ring = 1500;
    const int channel = program == Percussion ? PercussionChannel : 0;
    std::string track;
    int wait = 0;
    const auto send = [&](std::initializer_list<int> bytes) {
        track += VariableLength(std::exchange(wait, 0));
        for (const int byte : bytes) track += char(byte);
    };

    if (program != Percussion) send({ProgramChange, program});
    for (const auto& step : steps) {
        const auto [chord, held] = Cut(step, ":");
        const Strings notes = chord == "-" ? Strings{} : Split(chord, "+");
        for (const auto& note : notes) send({NoteOn | channel, KeyOf(note), Velocity});
        // With steps of 120 ms, "E5+G5:4" waits 480 ms. The first note-off spends the wait, so the
        // second follows at 0 and the chord ends together. A "-" sends nothing and only adds to
        // the wait.
        wait += stepMilliseconds * (held.empty() ? 1 : Number(held));
        for (const auto& note : notes) send({NoteOff | channel, KeyOf(note), 0});
    }
    // The end of the track is put off so that the last notes can die away.
    wait += Ring;
    send({Meta, EndOfTrack, 0});
    return "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(TicksPerBeat, 2) + "MTrk" +
           BigEndian(track.size(), 4) + track;
}

double TuneLength(std::string_view midi) {
    MidiReader file{midi};
    // The header's tag, length, format and track count come before the ticks per beat.
    file.Take(12);
    const double ticksPerBeat = file.Fixed(2);
    std::map<long, long> tempos{{0, DefaultMicrosecondsPerBeat}};
    long end = 0;
    while (!file.Rest.empty()) {
        file.Take(4);
        end = std::max(end, ScanTrack({file.Take(file.Fixed(4))}, tempos));
    }
    // Rounds to half beats: at 480 ticks a beat, 1930 ticks become 1920.
    end = std::lround(std::round(end * 2 / ticksPerBeat) * ticksPerBeat / 2);

    double microseconds = 0;
    // Works back from the end, each tempo covering the ticks up to the next change. At 480 ticks a
    // beat, 960 ticks at 500,000 and 960 more at 250,000 give 0.5 + 1 = 1.5 seconds. Changes at or
    // after the end are passed over.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->first < end)
            microseconds += (std::exchange(end, tempo->first) - tempo->first) / ticksPerBeat * tempo->second;
    }
    return microseconds / 1e6;
}

}  // namespace bake
