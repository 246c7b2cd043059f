// The rename entry's keys, one per frame: Backspace, characters up to eight, Enter with one to
// eight characters; keys typed before the entry opened, and the Enter that opened it, are not
// taken.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "engine/Input.h"
#include "engine/KeyLatch.h"
#include "field/FieldOverlays.h"
#include "field/NameEntry.h"
#include "tests/unit/FieldFixture.h"
#include "tests/support/KeyBufferScript.h"

namespace lnf {
namespace {

std::deque<int>& buffer = test::Typed();
bool& enterDown = test::EnterHeld();

class NameEntry : public test::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        test::MakeParty(2);
        LeadMember = 2;
        buffer.clear();
        enterDown = false;
        ResetKeyLatch();
        KeyBuffer = test::ScriptedKeyBuffer();
    }
    void TearDown() override {
        KeyBuffer = LibraryKeyBuffer();
        ResetKeyLatch();
    }
    // Opens the entry on `name` (the first frame), then types `keys`, one frame each.
    void Type(const std::string& name, std::deque<int> keys) {
        std::snprintf(Party[2].Name, sizeof Party[2].Name, "%s", "Mira");
        NameLetter = name;
        NameChange = NameChangeOpen;
        Talking = 1, JoySwitch = 1, CurrSpeechID = 23;
        PaintNameEntry();
        buffer = std::move(keys);
        while (!buffer.empty() && NameChange != NameChangeNone) PaintNameEntry();
    }
};

TEST_F(NameEntry, KeysOneAtATime) {
    const int BS = 8, Enter = 13;
    const struct {
        const char* what;
        std::string start;
        std::deque<int> keys;
        std::string typed;
        bool accepted;
    } cases[] = {
        {"typed and accepted", "", {'T', 'o', 'm', Enter}, "Tom", true},
        {"Backspace", "Mira", {BS, BS, 'x', Enter}, "Mix", true},
        {"Backspace on nothing", "", {BS, 'a', Enter}, "a", true},
        {"Enter on nothing", "", {Enter}, "", false},
        {"eight at most", "Abcdefgh", {'i', Enter}, "Abcdefgh", true},
        {"a long name: no letter, no Enter until Backspace", "Abcdefghij", {'k', Enter, BS, BS, Enter},
         "Abcdefgh", true},
        {"blanks, control codes and codes above 127 refused", "", {' ', 9, 200 + 256, 'q', Enter}, "q", true},
        {"a percent sign is a character", "", {'%', 's', Enter}, "%s", true},
    };
    for (const auto& c : cases) {
        SetUp();
        Type(c.start, c.keys);
        EXPECT_EQ(c.typed, NameLetter) << c.what;
        EXPECT_EQ(c.accepted ? NameChangeNone : NameChangeTyping, NameChange) << c.what;
        if (c.accepted) {
            EXPECT_EQ(c.typed, std::string(Party[2].Name)) << c.what;
            EXPECT_EQ(0, Talking) << c.what;
            EXPECT_EQ(0, JoySwitch) << c.what;
            EXPECT_EQ(0, CurrSpeechID) << c.what;
            EXPECT_EQ(1, audio.Count(SoundSpellCast)) << c.what;
        } else {
            EXPECT_EQ("Mira", std::string(Party[2].Name)) << c.what;
        }
        audio.sounds.clear();
    }
}

TEST_F(NameEntry, StaleKeysAreNotTaken) {
    buffer = {'z', 13};  // typed before the entry opened
    std::snprintf(Party[2].Name, sizeof Party[2].Name, "%s", "Mira");
    NameLetter = "Mira";
    NameChange = NameChangeOpen;
    PaintNameEntry();
    EXPECT_TRUE(buffer.empty());
    // The Enter that opened the entry is still held: what it repeats is forgotten.
    enterDown = true;
    buffer = {13};
    PaintNameEntry();
    EXPECT_EQ(NameChangeTyping, NameChange);
    enterDown = false;
    PaintNameEntry();  // no key waiting: the frame goes by
    EXPECT_EQ(NameChangeTyping, NameChange);
    buffer = {13};
    PaintNameEntry();
    EXPECT_EQ(NameChangeNone, NameChange);
    EXPECT_EQ("Mira", std::string(Party[2].Name));
}

// With the default keys Enter is also Confirm. While a name is typed the field takes no button,
// so the entry is not opened anew; the Enter that ends it, still held, starts no new talk with
// the person ahead until it has been let go and pressed again.
TEST_F(NameEntry, TheEnterThatEndsTheEntryIsNoConfirm) {
    test::TempWorkDir dir;  // no settings file: the default keys
    DefaultConfig();
    DefaultJoystick();
    NPCCount = 1;
    NPC[1].X = 51, NPC[1].Y = 51;  // the scribe, ahead of the player
    NPC[1].SpeechID = 23;
    Speeches[23] = SpeechDef{};
    Speeches[23].DialogueType = DialogueTypeRename;
    Speeches[23].SpeechLink1 = 24;
    const std::map<int, bool> enter{{KEY_ENTER, true}};
    auto poll = [&](std::map<int, bool> keys) {
        host.QueuePolls({std::move(keys)});
        CheckJoystick();
    };
    Type("Tom", {});
    ASSERT_EQ(NameChangeTyping, NameChange);
    poll(enter);
    EXPECT_EQ(NameChangeTyping, NameChange) << "the entry is not opened anew";
    EXPECT_EQ("Tom", NameLetter);
    buffer = {13};
    PaintNameEntry();
    ASSERT_EQ(NameChangeNone, NameChange);
    EXPECT_EQ("Tom", std::string(Party[2].Name));
    poll(enter);
    poll(enter);
    EXPECT_EQ(0, Talking) << "the held Enter is no Confirm";
    poll({});
    poll(enter);
    EXPECT_EQ(1, Talking) << "a new press talks to the scribe again";
    EXPECT_EQ(23, CurrSpeechID);

    // A quick Enter made after the frame's poll ends the entry from the key buffer; the press
    // the key latch holds of it is the same press, no Confirm at the next poll.
    ResetKeyLatch();
    Type("Tom", {});
    ASSERT_EQ(NameChangeTyping, NameChange);
    key[KEY_ENTER] = -1;
    KeyLatchCallback(KEY_ENTER);
    buffer = {13};
    PaintNameEntry();
    ASSERT_EQ(NameChangeNone, NameChange);
    key[KEY_ENTER] = 0;
    KeyLatchCallback(KEY_ENTER | 0x80);
    poll({});
    EXPECT_EQ(0, Talking) << "the tap that ended the entry is no Confirm";
    poll({});
    EXPECT_EQ(0, Talking);
}

}  // namespace
}  // namespace lnf
