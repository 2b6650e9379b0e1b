#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace engine::Files {

// What a file holds, which bounds how large it may be. Every file that the game reads is one of these.
enum class Kind { Picture, Sound, Data, Animation, Font, Atlas, Template, Material, Save, Settings };

// Why a file cannot be read, said once in a sentence that names the file.
class Unreadable : public Error {
public:
    Unreadable(const std::filesystem::path& file, Kind kind, std::string reason);
    const std::string& Reason() const { return reason_; }
    bool Missing() const { return missing_; }  // nothing by that name, as against something there that is refused

private:
    std::string reason_;
    bool missing_;
};

// Where saves and settings live. Setting it makes it, and holds it for this process until another is set or the
// process ends: a second copy of the game on the same folder is refused it, and writes nothing there while it runs.
const std::filesystem::path& SaveFolder();
void SetSaveFolder(std::filesystem::path folder);
// Whether another copy of the game that is running holds the save folder.
bool SaveFolderTaken();
std::filesystem::path UserDataFolder(std::string_view game);

// Whether anything is there by that name, whatever it is: a folder, a pipe, a link that leads nowhere.
bool Exists(const std::filesystem::path& file);
// Whether it is a plain file just now. Only a plain file is read, but a reader need not ask first: Read tells.
bool IsFile(const std::filesystem::path& file);

// The one way in for a file: reads it whole, or throws Unreadable. It never waits on a pipe or a device: it opens
// without waiting and reads only what proves, once open, to be a plain file of no more than its kind's bound. Every
// refusal of the system (no such file, a loop of links, no permission, a folder, a failed read) is the one message.
std::string Read(const std::filesystem::path& file, Kind kind);
std::size_t LargestFile(Kind kind);

// Writes to a file of its own beside the file and swaps, so that a crash leaves the old contents or the new, never a
// mixture, and no other writer's bytes are mixed in. The save folder is made again if it has been taken away.
// A failure leaves the old file whole. It is logged when it is the first in its folder since that folder last took a
// file, so that a folder which cannot take anything is told once, not once a save; any write that reaches the folder
// makes its next failure, of whichever file, told again.
bool Write(const std::filesystem::path& file, std::string_view contents);

// What could not be written is kept, each file's latest contents, until a write of that file reaches it. WriteAgain
// tries them all again, and answers whether nothing is left unwritten.
bool WriteAgain();
bool Unwritten();
// Whether the player is yet to hear that something is left unwritten: once, until everything has been written.
bool UnwrittenUntold();
void UnwrittenTold();

// Waits until everything written so far is on the disk. The engine does this at exit.
void Sync();

}  // namespace engine::Files
