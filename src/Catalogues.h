#pragma once

namespace QuillonAdventures {

// Reads the data files that both the town and the dungeons need.
void LoadCatalogues();

}  // namespace QuillonAdventures
