// Key presses remembered between polls: a tap made while the game sleeps between two polls
// counts once, a held key (with the library's key repeat) counts as it did, and the exit
// prompt answers taps. The library's callback is driven directly, with key[] set as the
// library sets it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "data/Globals.h"
#include "engine/Holds.h"
#include "engine/KeyLatch.h"
#include "tests/unit/InputFixture.h"

namespace lnf {
namespace {

using test::IdConfirm;
using test::IdRight;

constexpr int kRelease = 0x80;

class KeyLatch : public test::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        ResetKeyLatch();
    }
    void TearDown() override {
        ResetKeyLatch();
        InputTest::TearDown();
    }
    // The library's order: key[] changes, then the callback runs.
    static void Down(int code) {
        key[code] = -1;
        KeyLatchCallback(code);
    }
    static void Up(int code) {
        key[code] = 0;
        KeyLatchCallback(code | kRelease);
    }
    static void Tap(int code) {
        Down(code);
        Up(code);
    }
    // One poll with no key held at the moment of the poll.
    int16_t PollNow() {
        CheckButtons();
        return JButton;
    }
};

TEST_F(KeyLatch, ATapBetweenTwoPollsCountsExactlyOnce) {
    Tap(KEY_RCONTROL);
    EXPECT_EQ(PollNow(), IdConfirm);
    EXPECT_EQ(PollNow(), JButtonNone);
    // Two taps between the same two polls are two presses: the second is left for the next
    // poll.
    Tap(KEY_RCONTROL);
    Tap(KEY_RCONTROL);
    EXPECT_EQ(PollNow(), IdConfirm);
    EXPECT_EQ(PollNow(), IdConfirm);
    EXPECT_EQ(PollNow(), JButtonNone);
    // A release with no press before it, and code 0, add nothing.
    KeyLatchCallback(KEY_RCONTROL | kRelease);
    KeyLatchCallback(0);
    EXPECT_EQ(PollNow(), JButtonNone);
}

// Each press counts exactly once, whatever falls between two polls. A script of what the
// library does and when the game polls: 'd' the key goes down, 'u' it comes up (the key's
// state, then the callback), 's' the key's state goes down while its report is still to come,
// 'r' that report (or a key repeat), 'p' a poll; `counted` has one mark per poll, '1' where the
// poll counts the key (a held key counts on every poll while held).
TEST_F(KeyLatch, EachPressCountsExactlyOnce) {
    const struct {
        const char* what;
        const char* script;
        const char* counted;
    } cases[] = {
        {"a tap across one poll", "dpupp", "100"},
        {"a tap between two polls", "pdupp", "010"},
        {"a held key, with key repeats", "dprprpupp", "11100"},
        {"down-up-down-up inside one gap after a taken press", "dpudupp", "110"},
        {"a tap inside the gap after a taken press, held at the next poll", "dpudpupp", "1100"},
        {"two taps inside the gap after a taken press", "dpudud" "uppp", "1110"},
        {"two taps between two polls", "pduduppp", "0110"},
        {"taps again and again between two polls: two are kept", "pdududududuppppp", "011000"},
        {"a press seen down before the latch heard of it, let go", "sprupp", "100"},
        {"a press seen down before the latch heard of it, held", "sprpupp", "1100"},
        {"seen down early, then a tap in the gap", "sprudupp", "110"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetKeyLatch();
        std::string counted;
        for (const char* e = c.script; *e; ++e) {
            switch (*e) {
                case 'd': Down(KEY_RIGHT); break;
                case 'u': Up(KEY_RIGHT); break;
                case 's': key[KEY_RIGHT] = -1; break;
                case 'r': KeyLatchCallback(KEY_RIGHT); break;
                case 'p':
                    counted += Poll({{KEY_RIGHT, key[KEY_RIGHT] != 0}}) == IdRight ? '1' : '0';
                    break;
            }
        }
        EXPECT_EQ(counted, c.counted);
        test::ReleaseAllInput();
    }
}

// The double count of a developer key, and of N at the exit question, is one press, and
// a quick second tap made during the rest after a developer key is taken by the next poll.
TEST_F(KeyLatch, AKeyThatActsOncePerPressActsOncePerPress) {
    ZQEdit = 1;
    for (int press = 0; press < 3; ++press) {
        Poll({{KEY_F1, true}});
        KeyLatchCallback(KEY_F1);  // the report after the poll found the key down
        Up(KEY_F1);
        PollNow();
    }
    EXPECT_EQ(ZQMode, 3) << "three presses of F1";

    PartyGold = 0;
    bool tapped = false;
    host.afterSleep = [&] {  // a second tap during the rest after the first press
        if (tapped) return;
        tapped = true;
        Up(KEY_F4);
        Tap(KEY_F4);
    };
    Down(KEY_F4);
    Poll({{KEY_F4, true}});
    PollNow();
    host.afterSleep = nullptr;
    PollNow();
    EXPECT_EQ(PartyGold, 2000) << "two presses of F4";
    ZQEdit = 0;
    ZQMode = 0;

    RUSure = 1;
    Poll({{KEY_N, true}});
    EXPECT_EQ(RUSure, 0);
    RUSure = 1;  // opened again at once, as Esc does
    KeyLatchCallback(KEY_N);
    Up(KEY_N);
    PollNow();
    EXPECT_EQ(RUSure, 1) << "the late report of N is the same press";
    RUSure = 0;
}

TEST_F(KeyLatch, AHeldKeyWithKeyRepeatCountsOnlyWhileHeld) {
    Down(KEY_RIGHT);
    for (int poll = 0; poll < 4; ++poll) {
        EXPECT_EQ(Poll({{KEY_RIGHT, true}}), IdRight) << poll;
        KeyLatchCallback(KEY_RIGHT);  // key repeat: more reports of the held key
        KeyLatchCallback(KEY_RIGHT);
    }
    Up(KEY_RIGHT);
    EXPECT_EQ(PollNow(), JButtonNone) << "the repeats leave nothing behind";
    // Pressed again after the release: a new press.
    Tap(KEY_RIGHT);
    EXPECT_EQ(PollNow(), IdRight);
}

TEST_F(KeyLatch, ThePollTakesThePressesAlsoWhenOnlyTheKeysArePolled) {
    Tap(KEY_RCONTROL);
    CheckKeys();
    EXPECT_EQ(JButton, IdConfirm);
    EXPECT_EQ(PollNow(), JButtonNone);
}

// Taps made through a long wait (a tune, a result pause, a field pause) leave one press: the
// screen after the wait takes it, the one after that none. The pacing wait after a press keeps
// both taps made in it.
TEST_F(KeyLatch, TapsThroughALongWaitLeaveOnePress) {
    const struct {
        const char* what;
        void (*wait)(int ms);
        int ms;
        const char* counted;
    } cases[] = {
        {"the 6.5 s tune of a save", Hold, 6500, "10"},
        {"a result pause of 1.5 s", Hold, 1500, "10"},
        {"the pause of a teleport", HoldReadingExitKeys, 1500, "10"},
        {"the pacing wait after a press", Hold, 500, "110"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetKeyLatch();
        host.afterSleep = [] { Tap(KEY_ENTER); };
        c.wait(c.ms);
        host.afterSleep = nullptr;
        std::string counted;
        for (size_t poll = 0; poll < std::strlen(c.counted); ++poll)
            counted += PollNow() == IdConfirm ? '1' : '0';
        EXPECT_EQ(counted, c.counted);
    }
}

// A pause reads only the exit keys, and leaves the other presses for the poll after it: a
// Confirm tapped and let go early in the pause holds the exit keys back no longer.
TEST_F(KeyLatch, AConfirmTappedInAPauseLeavesTheExitKeysFree) {
    Tap(KEY_ENTER);  // the configured Confirm key
    CheckExitKeys();
    Tap(KEY_ESC);
    CheckExitKeys();
    EXPECT_EQ(RUSure, 1);
    EXPECT_EQ(PollNow(), IdConfirm) << "the tap is left for the poll after the pause";
    RUSure = 0;
}

TEST_F(KeyLatch, TheExitPromptAnswersTaps) {
    Tap(KEY_Y);
    PollNow();
    EXPECT_EQ(done, 0) << "Y with the prompt closed does nothing, and is not kept";
    Tap(KEY_ESC);
    PollNow();
    EXPECT_EQ(RUSure, 1);
    Tap(KEY_N);
    PollNow();
    EXPECT_EQ(RUSure, 0);
    PollNow();
    EXPECT_EQ(done, 0);
    Tap(KEY_ESC);
    PollNow();
    Tap(KEY_Y);
    PollNow();
    EXPECT_EQ(done, -1);
    done = 0;
    RUSure = 0;
}

// A poll can find a key down before the latch has heard of its press (the library sets the
// key's state first): the press it then remembers is the same one, whether the key is still
// held at the next poll or was let go before it.
TEST_F(KeyLatch, APressSeenDownBeforeTheLatchHeardOfItCountsOnce) {
    for (bool heldAtNextPoll : {true, false}) {
        SCOPED_TRACE(heldAtNextPoll ? "held" : "let go");
        ResetKeyLatch();
        EXPECT_EQ(Poll({{KEY_RCONTROL, true}}), IdConfirm);
        KeyLatchCallback(KEY_RCONTROL);  // the late report of the same press
        if (heldAtNextPoll) {
            EXPECT_EQ(Poll({{KEY_RCONTROL, true}}), IdConfirm) << "held keys count while held";
            KeyLatchCallback(KEY_RCONTROL | kRelease);
        } else {
            KeyLatchCallback(KEY_RCONTROL | kRelease);
        }
        EXPECT_EQ(PollNow(), JButtonNone);
    }
    // Let go and held again between two polls: a new press.
    ResetKeyLatch();
    Down(KEY_RCONTROL);
    EXPECT_EQ(Poll({{KEY_RCONTROL, true}}), IdConfirm);
    Up(KEY_RCONTROL);
    Down(KEY_RCONTROL);
    EXPECT_EQ(Poll({{KEY_RCONTROL, true}}), IdConfirm);
    Up(KEY_RCONTROL);
    EXPECT_EQ(PollNow(), JButtonNone);
    Tap(KEY_RCONTROL);
    EXPECT_EQ(PollNow(), IdConfirm) << "a tap after a poll that found the key up";
}

// The button that ended a wait for a button counts once: held on, or taken late from the
// latch, it is no new press until it has been let go; other keys count meanwhile.
TEST_F(KeyLatch, ASpentButtonCountsAgainOnlyAfterItIsLetGo) {
    const std::map<int, bool> enter{{KEY_ENTER, true}};
    // Ends the wait on a held Enter.
    auto endWaitHeld = [&] {
        Down(KEY_ENTER);
        ASSERT_EQ(Poll(enter), IdConfirm);
        SpendButton();
    };
    endWaitHeld();
    EXPECT_EQ(Poll(enter), JButtonNone) << "held on";
    EXPECT_EQ(Poll({{KEY_ENTER, true}, {KEY_RIGHT, true}}), IdRight) << "another key counts";
    Up(KEY_ENTER);
    EXPECT_EQ(PollNow(), JButtonNone);
    Down(KEY_ENTER);
    EXPECT_EQ(Poll(enter), IdConfirm) << "pressed again after it was let go";
    Up(KEY_ENTER);
    PollNow();

    // The poll saw the key down before the latch heard of it: the late press is the same one.
    host.QueuePolls({enter});
    key[KEY_ENTER] = -1;
    ASSERT_EQ((CheckButtons(), JButton), IdConfirm);
    SpendButton();
    KeyLatchCallback(KEY_ENTER);
    EXPECT_EQ(Poll(enter), JButtonNone);
    Up(KEY_ENTER);
    EXPECT_EQ(PollNow(), JButtonNone);

    // Let go and held again between two polls: a new press.
    endWaitHeld();
    Up(KEY_ENTER);
    Down(KEY_ENTER);
    EXPECT_EQ(Poll(enter), IdConfirm);
    Up(KEY_ENTER);
    PollNow();

    // A tap that ended the wait leaves nothing; the next tap counts.
    Tap(KEY_ENTER);
    ASSERT_EQ(PollNow(), IdConfirm);
    SpendButton();
    EXPECT_EQ(PollNow(), JButtonNone);
    Tap(KEY_ENTER);
    EXPECT_EQ(PollNow(), IdConfirm);
}

TEST_F(KeyLatch, ASpentJoystickButtonCountsAgainOnlyAfterItIsLetGo) {
    PlugJoystick();
    joy[0].button[IdConfirm].b = 1;
    ASSERT_EQ(PollNow(), IdConfirm);
    SpendButton();
    EXPECT_EQ(PollNow(), JButtonNone);
    joy[0].button[IdConfirm].b = 0;
    EXPECT_EQ(PollNow(), JButtonNone);
    joy[0].button[IdConfirm].b = 1;
    EXPECT_EQ(PollNow(), IdConfirm);
    joy[0].button[IdConfirm].b = 0;

    joy[0].stick[0].axis[0].d2 = 1;  // pushed right
    ASSERT_EQ(PollNow(), IdRight);
    SpendButton();
    EXPECT_EQ(PollNow(), JButtonNone);
    joy[0].stick[0].axis[0].d2 = 0;
    PollNow();
    joy[0].stick[0].axis[0].d2 = 1;
    EXPECT_EQ(PollNow(), IdRight);
}

// The callback runs on the library's input thread while the main thread polls.
TEST_F(KeyLatch, PressesFromAnotherThreadAreTakenWithoutLoss) {
    constexpr int kTaps = 2000;
    std::atomic<bool> finished{false};
    std::thread input([&] {
        for (int i = 0; i < kTaps; ++i) {
            KeyLatchCallback(KEY_A);
            KeyLatchCallback(KEY_A | kRelease);
        }
        KeyLatchCallback(KEY_B);  // the last report, held
        finished = true;
    });
    const char allUp[KEY_MAX] = {};
    int seen = 0;
    bool sawB = false;
    while (!finished) {
        const KeyPresses p = TakeKeyPresses(allUp);
        seen += p.Has(KEY_A);
        sawB |= p.Has(KEY_B);
    }
    input.join();
    const KeyPresses last = TakeKeyPresses(allUp);
    seen += last.Has(KEY_A);
    sawB |= last.Has(KEY_B);
    EXPECT_GE(seen, 1);
    EXPECT_LE(seen, kTaps);
    EXPECT_TRUE(sawB);
    EXPECT_FALSE(TakeKeyPresses(allUp).Has(KEY_B)) << "a press is taken once";
}

}  // namespace
}  // namespace lnf
