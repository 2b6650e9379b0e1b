/*
 * Registers the chest part and ties three field names to the members behind them.
 */
#include "monsters/features/Chest.h"

namespace QuillonAdventures {

REGISTER_PART(Chest);

void Chest::Describe(PartType<Chest>& type) {
    type.Field("Amount", &Chest::Amount).Field("Opened", &Chest::Opened).Field("Type", &Chest::Type);
}

}  // namespace QuillonAdventures
