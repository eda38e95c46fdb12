// Long random sequences of panel operations on stacks of overlapping panels; after every step
// the screen and every panel's saved image must agree with the reference model.
#include "PanelFixture.h"

#include <random>

namespace toolkit::testing {
namespace {

class PanelInvariant {
public:
    // Up to `maxPanels` panels; their sides between 1 and a third of the screen's, or with
    // `evenSizes` between a sixth and a quarter.
    PanelInvariant(PanelScreen& s, uint32_t seed, int maxPanels = 9, bool evenSizes = false)
        : s_(s), model_(s), rng_(seed), maxPanels_(maxPanels), evenSizes_(evenSizes)
    {
    }

    int random(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A random rectangle of the screen, of a size that overlaps its neighbours often; half of
    // them on a grid of 16 pixels, so that edges meet on one shared row or column.
    void randomBox(int& x1, int& y1, int& x2, int& y2)
    {
        const int w = evenSizes_ ? random(s_.width() / 6, s_.width() / 4) : random(1, s_.width() / 3);
        const int h = evenSizes_ ? random(s_.height() / 6, s_.height() / 4) : random(1, s_.height() / 3);
        x1 = random(0, s_.width() - w);
        y1 = random(0, s_.height() - h);
        x2 = x1 + w - 1;
        y2 = y1 + h - 1;
        if (random(0, 1)) {
            x1 &= ~15, y1 &= ~15, x2 &= ~15, y2 &= ~15;
            if (x2 <= x1) x2 = x1 + 16;
            if (y2 <= y1) y2 = y1 + 16;
        }
    }
    // A random place for a panel of the model's size; on the grid half of the time.
    void randomPlace(const ModelPanel& m, int& x, int& y)
    {
        x = random(0, s_.width() - m.w());
        y = random(0, s_.height() - m.h());
        if (random(0, 1)) x &= ~15, y &= ~15;
    }

    // Draws rows of colours over a random part of the panel between beginPanelDraw and
    // endPanelDraw, sometimes with a nested pair inside.
    void drawInto(size_t k)
    {
        ModelPanel& m = model_.stack[k];
        int x1 = random(m.x1, m.x2), x2 = random(x1, m.x2);
        int y1 = random(m.y1, m.y2), y2 = random(y1, m.y2);
        beginPanelDraw(m.real, {x1, y1, x2, y2});
        fill(m, x1, y1, x2, y2);
        if (random(0, 3) == 0) {
            const int ix1 = random(x1, x2), ix2 = random(ix1, x2);
            const int iy1 = random(y1, y2), iy2 = random(iy1, y2);
            beginPanelDraw(m.real, {ix1, iy1, ix2, iy2});
            fill(m, ix1, iy1, ix2, iy2);
            endPanelDraw();
            if (random(0, 1)) fill(m, x1, y1, x2, y1);  // and more after the inner pair
        }
        endPanelDraw();
    }

    void fill(ModelPanel& m, int x1, int y1, int x2, int y2)
    {
        PanelScreen::fillRows(x1, y1, x2, y2, random(0, 15));
        // What the drawing put on the screen is now the panel's contents there.
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) m.at(x, y) = uint8_t(s_.pixel(x, y));
    }

    void step()
    {
        auto& st = model_.stack;
        const int n = int(st.size());
        const int op = random(0, 9);
        if (n == 0 || (op == 0 && n < maxPanels_)) {
            int x1, y1, x2, y2;
            randomBox(x1, y1, x2, y2);
            pushImage({x1, y1, x2, y2});
            model_.pushed(panelStack);
            if (random(0, 1)) {  // the caller draws its panel at once
                beginPanelDraw(panelStack, {x1, y1, x2, y2});
                fill(st[0], x1, y1, x2, y2);
                endPanelDraw();
            }
            last = "push";
            return;
        }
        const size_t k = size_t(random(0, n - 1));
        ModelPanel& m = st[k];
        switch (op) {
        case 1:
            if (n < 3) return;
            popImage();
            st.erase(st.begin());
            last = "pop";
            break;
        case 2:
            if (n < 3) return;
            closePanel(m.real);
            st.erase(st.begin() + long(k));
            last = "close";
            break;
        case 3:
            hidePanel(m.real);
            m.shown = false;
            last = "hide";
            break;
        case 4:
        case 5: {
            int x, y;
            randomPlace(m, x, y);
            if (m.shown && op == 4) {
                movePanel(m.real, x, y);
                last = "move";
            } else if (!m.shown) {
                showPanelAt(m.real, x, y);
                m.shown = true;
                last = "show";
            } else {
                return;
            }
            m.x2 += x - m.x1;
            m.y2 += y - m.y1;
            m.x1 = x;
            m.y1 = y;
            break;
        }
        case 6: {
            const size_t a = size_t(random(0, n - 1));
            raisePanel(m.real, st[a].real);
            last = "raise";
            if (a == k || a == k + 1) break;
            ModelPanel moved = m;
            st.erase(st.begin() + long(k));
            const size_t at = a > k ? a - 1 : a;
            st.insert(st.begin() + long(at), moved);
            break;
        }
        default:
            if (!m.shown) return;
            drawInto(k);
            last = "draw";
            break;
        }
    }

    PanelModel& model() { return model_; }
    std::string last;

private:
    PanelScreen& s_;
    PanelModel model_;
    std::mt19937 rng_;
    int maxPanels_;
    bool evenSizes_;
};

bool anyPagedOut()
{
    for (Panel* p = panelStack; p; p = p->next)
        if (p->pagedOut) return true;
    return false;
}

class PanelInvariantTest : public ::testing::TestWithParam<Driver> {};

TEST_P(PanelInvariantTest, EveryOperationKeepsScreenAndImagesTrue)
{
    for (uint32_t seed : {1u, 2u, 3u}) {
        PanelScreen s(GetParam());
        s.screen.scramble(seed);
        PanelInvariant run(s, seed);
        for (int i = 0; i < 300; ++i) {
            run.step();
            const std::string problem = run.model().check();
            ASSERT_EQ(problem, "") << "seed " << seed << ", step " << i << " (" << run.last << ")";
        }
    }
}

// With an arena too small for all the saved images, the lowest panels' images go out to the
// store (the swap file, or expanded memory when there is some) and come back when touched; the
// screen and the images stay true all the same.
class PanelPagingTest : public ::testing::TestWithParam<uint16_t> {};

TEST_P(PanelPagingTest, ImagesPagedOutAndInStayTrue)
{
    const uint16_t emsPages = GetParam();
    int stepsWithPagedImages = 0;
    for (uint32_t seed : {4u, 5u}) {
        PanelScreen s(Driver::planar, 52000, emsPages);
        s.screen.scramble(seed);
        PanelInvariant run(s, seed, 16, true);
        for (int i = 0; i < 300; ++i) {
            run.step();
            if (anyPagedOut()) ++stepsWithPagedImages;
            const std::string problem = run.model().check();
            ASSERT_EQ(problem, "") << "seed " << seed << ", step " << i << " (" << run.last << ")";
            ASSERT_EQ(vmStatus, 0) << "seed " << seed << ", step " << i;
        }
        // The images went where they should.
        EXPECT_EQ(emsStoreView().exists, emsPages != 0);
        EXPECT_EQ(diskStoreView().exists, emsPages == 0);
    }
    EXPECT_GT(stepsWithPagedImages, 50) << "the heap is small enough that images page out";
}

INSTANTIATE_TEST_SUITE_P(Stores, PanelPagingTest, ::testing::Values(uint16_t(0), uint16_t(64)),
                         [](const auto& info) { return info.param ? "ems" : "swapFile"; });

INSTANTIATE_TEST_SUITE_P(Drivers, PanelInvariantTest,
                         ::testing::Values(Driver::planar, Driver::hercules, Driver::cga),
                         [](const auto& info) { return driverName(info.param); });

} // namespace
} // namespace toolkit::testing
