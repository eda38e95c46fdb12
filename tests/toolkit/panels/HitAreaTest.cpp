// Hit areas and key bindings of panels.
#include "PanelFixture.h"

#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"

namespace toolkit::testing {
namespace {

uint16_t handlerA(Panel*, void*) { return 0; }
uint16_t handlerB(Panel*, void*) { return 0; }

std::vector<uint16_t> hotKeyCodes()
{
    std::vector<uint16_t> codes;
    for (HotKey* h = hotKeys; h; h = h->next) codes.push_back(h->key);
    return codes;
}
std::vector<uint16_t> bindingKeys(KeyBinding* b)
{
    std::vector<uint16_t> keys;
    for (; b; b = b->next) keys.push_back(b->key);
    return keys;
}

TEST(HitAreaTest, NewestActiveAreaWinsRelativeToThePanel)
{
    PanelScreen s(Driver::planar);
    pushImage({100, 50, 300, 200});
    Panel* p = panelStack;
    HitArea* a = addHitArea(p, {10, 10, 60, 40}, true, nullptr, false);
    HitArea* b = addHitArea(p, {50, 30, 90, 70}, true, nullptr, true);
    HitArea* off = addHitArea(p, {0, 0, 200, 150}, false, nullptr, false);
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(off->id, 3);
    EXPECT_EQ(p->hitAreaCount, 3);

    struct Case {
        int x, y;
        HitArea* want;
    };
    const Case cases[] = {
        {110, 60, a}, {160, 79, a}, {160, 90, b},  // a's corner; b takes the overlap
        {155, 85, b}, {190, 120, b}, {191, 120, nullptr},
        {109, 60, nullptr},  // left of a: only the inactive area is there
        {150, 110, b}, {150, 121, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(hitAreaAt(p, c.x, c.y), c.want) << c.x << "," << c.y;

    // The areas travel with the panel.
    movePanel(p, 200, 100);
    EXPECT_EQ(hitAreaAt(p, 210, 110), a);
    EXPECT_EQ(hitAreaAt(p, 110, 60), nullptr);

    removeHitAreas(p, a);
    EXPECT_EQ(p->hitAreas, a);
    EXPECT_EQ(p->hitAreaCount, 1);
    EXPECT_EQ(addHitArea(p, {0, 0, 5, 5}, true, nullptr, false)->id, 2);
    removeHitAreas(p, nullptr);
    EXPECT_EQ(p->hitAreas, nullptr);
    EXPECT_EQ(p->hitAreaCount, 0);
}

TEST(KeyBindingTest, SortedBindingsWithTheirHotKeys)
{
    PanelScreen s(Driver::planar);
    int data = 0;
    addKeyBinding(nullptr, nullptr, 0x001C, false, handlerA);
    addKeyBinding(nullptr, &data, 0x0401, true, handlerB);
    addKeyBinding(nullptr, nullptr, 0x0001, false, nullptr);
    addKeyBinding(nullptr, nullptr, 0, false, handlerB);  // ordinary keystrokes: no hot key
    EXPECT_EQ(bindingKeys(keyBindings), (std::vector<uint16_t>{0x0401, 0x001C, 0x0001, 0}));
    EXPECT_EQ(hotKeyCodes(), (std::vector<uint16_t>{0x0401, 0x001C, 0x0001}));
    EXPECT_TRUE(hotKeys->repeat);

    EXPECT_EQ(findKeyBinding(nullptr, 0x0401)->data, &data);
    EXPECT_EQ(findKeyBinding(nullptr, 0x0002), nullptr);

    // A panel's own list is looked in first.
    pushImage({10, 10, 100, 100});
    Panel* p = panelStack;
    KeyBinding* own = newRecord<KeyBinding>();
    own->key = 0x001C;
    own->panel = p;
    p->keyBindings = own;
    EXPECT_EQ(findKeyBinding(p, 0x001C), own);
    EXPECT_EQ(findKeyBinding(nullptr, 0x001C)->handler, handlerA);
    EXPECT_EQ(findKeyBinding(p, 0x0401)->handler, handlerB) << "then the global list";

    // The first binding whose key matches or whose handler matches goes, with its hot key.
    removeKeyBinding(nullptr, 0x0099, handlerA);
    EXPECT_EQ(bindingKeys(keyBindings), (std::vector<uint16_t>{0x0401, 0x0001, 0}));
    EXPECT_EQ(hotKeyCodes(), (std::vector<uint16_t>{0x0401, 0x0001}));
    removeKeyBinding(nullptr, 0x0001, nullptr);  // Esc of an open menu: no handler
    EXPECT_EQ(bindingKeys(keyBindings), (std::vector<uint16_t>{0x0401, 0}));
    EXPECT_EQ(hotKeyCodes(), (std::vector<uint16_t>{0x0401}));

    // Bindings of a panel, its own and global ones naming it, go when the panel does.
    addKeyBinding(p, &data, 0x0030, false, handlerA);
    EXPECT_EQ(hotKeyCodes(), (std::vector<uint16_t>{0x0401, 0x0030}));
    popImage();
    EXPECT_EQ(bindingKeys(keyBindings), (std::vector<uint16_t>{0x0401, 0}));
    EXPECT_EQ(hotKeyCodes(), (std::vector<uint16_t>{0x0401}));
}

} // namespace
} // namespace toolkit::testing
