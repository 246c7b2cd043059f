// The rename entry: opened by a rename speech, drawn over the speech window, fed one key per
// frame from the library's key buffer. Keys pressed before it opened are forgotten, and so is
// the Enter that opened it while it is still held, so no stale key is typed or taken as the
// finished name; a frame with no key waiting goes by without blocking.
#include "field/NameEntry.h"

#include <allegro.h>

#include <cstring>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/KeyLatch.h"
#include "engine/Painters.h"
#include "engine/WalkCells.h"
#include "field/FieldOverlays.h"
#include "field/OverlayColours.h"

namespace lnf {

namespace {

constexpr std::size_t kLongestName = 8;
constexpr int kBackspace = 8, kEnter = 13;

// The Enter that may have opened the entry has been let go.
bool enterReleased = false;

void PaintEntry() {
    DisplayWindow(5, 5, 12, 2);
    PaintText("Change Name to: (Press Enter when finished.)", 170, 170, overlay::White());
    PaintStr("%s", 170, 180, overlay::Yellow(), NameLetter);
}

}  // namespace

void GetInput() {
    if (!enterReleased) {
        if (KeyBuffer.EnterHeld()) return KeyBuffer.Clear();
        enterReleased = true;
    }
    if (!KeyBuffer.Pressed()) return;
    const int code = KeyBuffer.Read() & 0xFF;
    const std::size_t length = NameLetter.size();
    if (code == kBackspace && length > 0) {
        NameLetter.pop_back();
    } else if (code != kEnter && length < kLongestName) {
        if (static_cast<int8_t>(code) > 32) NameLetter.push_back(static_cast<char>(code));
    } else if (code == kEnter && length >= 1 && length <= kLongestName) {
        PlaySound(SoundSpellCast);
        if (PartyDef* lead = PartyMember(LeadMember)) {
            std::memset(lead->Name, 0, sizeof lead->Name);
            std::memcpy(lead->Name, NameLetter.data(), length);
        }
        NameChange = NameChangeNone;
        Talking = 0;
        JoySwitch = 0;
        CurrSpeechID = 0;
        // The Enter that ends the entry is no Confirm as well (the talk would start again).
        SpendBufferedKey(KEY_ENTER);
        SpendBufferedKey(KEY_ENTER_PAD);
    }
}

void PaintNameEntry() {
    if (NameChange == NameChangeOpen) {
        KeyBuffer.Clear();
        enterReleased = false;
        PaintEntry();
        NameChange = NameChangeTyping;
    } else if (NameChange == NameChangeTyping) {
        GetInput();
        PaintEntry();
    }
}

}  // namespace lnf
