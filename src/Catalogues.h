#pragma once

#include <memory>

namespace QuillonAdventures {

// Reads the data files that both the town and the dungeons need. A broken one is logged, and the rest are still read.
void LoadCatalogues();

// The game cannot be played without any one of its data files, so it reads each once before the title: a file that is
// missing, cannot be read or is cut short, an entry that is wrong or holds a number out of its range, or a name that
// nothing has (a blueprint, sprite, picture, sound, table, builder...), throws one error naming the file and the line
// where its text goes wrong, with the entry's id where it has one.
void CheckDataFiles();

// CheckDataFiles in its two halves: the files read and their entries checked, which the title needs, and then the
// names that they give looked up, which may wait until play.
struct DataFilesRead;
std::shared_ptr<const DataFilesRead> ReadDataFiles();
void CheckNamesInData(const DataFilesRead& read);

}  // namespace QuillonAdventures
