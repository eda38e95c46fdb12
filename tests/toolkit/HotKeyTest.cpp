// Hot keys: the keys the keyboard interrupt queues in the key ring instead of passing them on.
#include "InputFixture.h"

#include "toolkit/HotKey.h"
#include "toolkit/KeyCode.h"

#include "platform/pc/ScanCodes.h"

namespace toolkit::test {
namespace {

namespace scan = pc::scan;
using Codes = std::vector<uint16_t>;

// Tests which keystrokes the keyboard interrupt takes from the BIOS into the key ring once they
// are registered with addHotKey, and how shift masks, auto-repeat, release records, removal, a
// full ring and handlers change that. Each test starts input, registers keys, feeds scan codes
// through keys and stroke at one input poll, then drains the ring with ringContents and the BIOS
// buffer with biosBuffer. A hot key's code puts the shift mask in the high byte and the scan code
// in the low byte, so Ctrl+F1 reads back as 0x043B.
constexpr uint8_t f2 = 0x3C, f3 = 0x3D, f4 = 0x3E, f5 = 0x3F;

// Sets the release bit on a make code; Esc, scan code 0x01, released reads back as 0x81.
uint8_t releaseOf(uint8_t make) { return uint8_t(make | scan::released); }

TEST_F(InputTest, AHotKeyLandsInTheKeyRingAndNotInTheBios)
{
    start();
    addHotKey(keyCode(scan::esc), false, nullptr);
    stroke(scan::esc);
    EXPECT_TRUE(keyWaiting());
    EXPECT_EQ(ringContents(), Codes{0x0001});
    // A hot key is consumed whole: the BIOS gets neither its press nor its release.
    EXPECT_TRUE(biosBuffer().empty());
    EXPECT_EQ(inputState.keyDown[scan::esc], 0) << "the release clears the held flag";
}

TEST_F(InputTest, KeysThatAreNotHotKeysReachTheBios)
{
    start();
    addHotKey(keyCode(scan::esc), false, nullptr);
    stroke(0x1E);  // A
    EXPECT_FALSE(keyWaiting());
    // A BIOS word holds the scan code high and the character low: 0x1E, then 'a' as 0x61.
    EXPECT_EQ(biosBuffer(), Codes{0x1E61});
}

TEST_F(InputTest, AHotKeyWithAShiftMaskMatchesOnlyWithThoseShiftKeysHeld)
{
    start();
    addHotKey(keyCode(scan::f1, shiftmask::ctrl), false, nullptr);
    keys({scan::ctrl, scan::f1, releaseOf(scan::f1), releaseOf(scan::ctrl)});
    EXPECT_EQ(ringContents(), Codes{0x043B});
    EXPECT_TRUE(biosBuffer().empty());

    stroke(scan::f1);
    EXPECT_FALSE(keyWaiting());
    // Without Ctrl the same F1 is no hot key and reaches the BIOS as 0x3B00, with no character.
    EXPECT_EQ(biosBuffer(), Codes{0x3B00});
}

TEST_F(InputTest, TheHotKeyWithMoreShiftKeysWinsBecauseTheListIsSortedLargestFirst)
{
    start();
    addHotKey(keyCode(scan::f1), false, nullptr);
    addHotKey(keyCode(scan::f1, shiftmask::leftShift | shiftmask::ctrl), false, nullptr);
    addHotKey(keyCode(scan::f1, shiftmask::ctrl), false, nullptr);
    Codes order;
    for (HotKey* h = hotKeys; h; h = h->next) order.push_back(h->key);
    // Registered as plain, Ctrl+Shift, Ctrl, the list comes out by shift mask from largest, 0x06
    // before 0x04 before 0x00, so the first match found is the most specific one.
    EXPECT_EQ(order, (Codes{0x063B, 0x043B, 0x003B}));

    keys({scan::ctrl, scan::leftShift, scan::f1, releaseOf(scan::f1), releaseOf(scan::leftShift)});
    stroke(scan::f1);
    keys({releaseOf(scan::ctrl)});
    stroke(scan::f1);
    // Ctrl+Shift+F1 matches 0x063B, Ctrl+F1 after Shift is let go matches 0x043B, and plain F1
    // after Ctrl is let go matches 0x003B.
    EXPECT_EQ(ringContents(), (Codes{0x063B, 0x043B, 0x003B}));
}

TEST_F(InputTest, AutoRepeatIsPassedOnOnlyForRepeatingHotKeys)
{
    start();
    addHotKey(keyCode(f2), false, nullptr);
    addHotKey(keyCode(f3), true, nullptr);
    keys({f2, f2, f2, releaseOf(f2)});
    // Makes repeated without a release count as auto-repeat, so the non-repeating F2 is queued
    // once.
    EXPECT_EQ(ringContents(), Codes{f2});
    keys({f3, f3, f3, releaseOf(f3)});
    EXPECT_EQ(ringContents(), (Codes{f3, f3, f3}));
    // After the release the next press counts again.
    stroke(f2);
    EXPECT_EQ(ringContents(), Codes{f2});
}

TEST_F(InputTest, AReleaseRecordQueuesTheReleaseWhileThePressGoesToTheBios)
{
    start();
    addHotKey(keyCode(releaseOf(scan::esc)), false, nullptr);
    stroke(scan::esc);
    // Only the release, 0x81, is queued, while the press goes on to the BIOS as 0x011B.
    EXPECT_EQ(ringContents(), Codes{0x0081});
    EXPECT_EQ(biosBuffer(), Codes{0x011B});
}

TEST_F(InputTest, AFullKeyRingDropsTheNewestCode)
{
    start();
    const uint8_t fKeys[] = {scan::f1, f2, f3, f4, f5};
    for (uint8_t k : fKeys) addHotKey(keyCode(k), false, nullptr);
    for (uint8_t k : fKeys) stroke(k);
    // Five hot keys were struck but the ring keeps four codes; the fifth, F5, is lost and F1 is
    // not overwritten.
    EXPECT_EQ(ringContents(), (Codes{scan::f1, f2, f3, f4}));
    // readKey answers 0 on an empty ring, which is also what ends ringContents.
    EXPECT_EQ(readKey(), 0);
    // Once read, the ring takes codes again, across its wrap-around.
    for (int round = 0; round < 3; ++round) {
        stroke(f5);
        stroke(f2);
        EXPECT_EQ(ringContents(), (Codes{f5, f2})) << "round " << round;
    }
}

TEST_F(InputTest, ARemovedHotKeyGoesToTheBiosAgain)
{
    start();
    addHotKey(keyCode(scan::esc), false, nullptr);
    addHotKey(keyCode(f2), false, nullptr);
    removeHotKey(keyCode(scan::esc));
    removeHotKey(keyCode(scan::esc));  // nothing left to remove: no effect
    stroke(scan::esc);
    stroke(f2);
    EXPECT_EQ(ringContents(), Codes{f2});
    EXPECT_EQ(biosBuffer(), Codes{0x011B});
}

TEST_F(InputTest, AHotKeyReleasedAfterItsShiftKeyCountsAsUpForTheNextPress)
{
    start();
    addHotKey(keyCode(scan::f1, shiftmask::ctrl), false, nullptr);
    for (int round = 0; round < 2; ++round)
        keys({scan::ctrl, scan::f1, releaseOf(scan::ctrl), releaseOf(scan::f1)});
    // The second round is still recognised, so letting Ctrl go first must not leave F1 marked as
    // held.
    EXPECT_EQ(ringContents(), (Codes{0x043B, 0x043B}));
}

int handlerCalls = 0;
uint8_t handlerAnswer = 1;
// Counts calls and answers handlerAnswer, so the test chooses whether the handler accepts the
// press.
uint8_t countingHandler()
{
    ++handlerCalls;
    return handlerAnswer;
}

TEST_F(InputTest, AHotKeyHandlerRunsInsteadOfQueueing)
{
    start();
    handlerCalls = 0;
    handlerAnswer = 1;
    addHotKey(keyCode(f4), false, countingHandler);
    keys({f4, f4, f4});
    EXPECT_EQ(handlerCalls, 1) << "a handled press holds the key down against auto-repeat";
    keys({releaseOf(f4)});
    stroke(f4);
    EXPECT_EQ(handlerCalls, 2);
    // A handled key goes to neither the ring nor the BIOS.
    EXPECT_FALSE(keyWaiting());
    EXPECT_TRUE(biosBuffer().empty());

    // A handler that declines leaves the key up, so every repeat reaches it.
    handlerCalls = 0;
    handlerAnswer = 0;
    keys({f4, f4, f4});
    EXPECT_EQ(handlerCalls, 3);
    EXPECT_TRUE(biosBuffer().empty());
}

} // namespace
} // namespace toolkit::test
