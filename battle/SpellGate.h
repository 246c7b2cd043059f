// Whether spell casting is in the game yet. Until it is, a battle command whose effect is a
// spell (a spell list, a command that equals a spell, a battle item) is refused with a
// message, and casting monsters attack instead; with it, every such command goes to CastSpell.
#pragma once

namespace lnf {

// False while CastSpell and StealChance do nothing.
bool SpellSideReady();
// Sets the switch (tests drive the spell-side command paths with it either way).
void SetSpellSideReady(bool isReady);

// The refusal line shown for a spell command while casting is not ready.
inline constexpr const char* kSpellRefused = "%s can not use that yet.";

}  // namespace lnf
