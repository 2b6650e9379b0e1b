#pragma once

namespace QuillonAdventures {

// Reads the data files that both the town and the dungeons need. A broken one is logged, and the rest are still read.
void LoadCatalogues();

}  // namespace QuillonAdventures
