// The panel demo played headless under an input script: a panel dragged with the right button,
// another brought to the front and resized by its grip, as the screenshots show.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // palette indices
    int at(int x, int y) const { return pixels[size_t(y * width + x)]; }
};

bool readShot(const std::string& path, Shot& shot)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    if (!(image.format & PNG_FORMAT_FLAG_COLORMAP)) return false;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    shot.width = int(image.width);
    shot.height = int(image.height);
    shot.pixels.resize(PNG_IMAGE_SIZE(image));
    std::vector<uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(image));
    return png_image_finish_read(&image, nullptr, shot.pixels.data(), 0, colours.data()) != 0;
}

// The half-tone desktop: colours 1 and 0 alternating along a row.
bool desktopAt(const Shot& s, int x, int y)
{
    return s.at(x, y) + s.at(x + 1, y) == 1 && s.at(x, y) <= 1;
}

TEST(PanelDemoTest, PanelsAreDraggedAndResizedWithTheMouse)
{
    const std::string dir = ::testing::TempDir() + "panel_demo_" + std::to_string(getpid()) + "_";
    const std::string start = dir + "start.png", dragging = dir + "dragging.png", moved = dir + "moved.png",
                      resized = dir + "resized.png", script = dir + "script.txt";
    std::ofstream(script) << "wait 2\nshot " << start << "\n"
                          << "move 100 65\npress right\nmove 150 100\nshot " << dragging << "\n"
                          << "move 200 300\nrelease right\nwait 2\nshot " << moved << "\n"
                          << "move 455 325\npress left\nmove 480 360\nmove 520 400\nrelease left\nwait 2\n"
                          << "shot " << resized << "\n";
    const std::string command = "CARVIX_VIDEO=headless CARVIX_ADAPTER=vga CARVIX_SCRIPT=" + script + " " +
        CARVIX_BINARY_DIR + "/tools/panel_demo";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(output, "BYE...\n");

    Shot s0, s1, s2, s3;
    ASSERT_TRUE(readShot(start, s0));
    ASSERT_TRUE(readShot(dragging, s1));
    ASSERT_TRUE(readShot(moved, s2));
    ASSERT_TRUE(readShot(resized, s3));

    // At the start: Red (60, 60)-(300, 240) under Green (200, 140)-(460, 330) under Cyan.
    EXPECT_EQ(s0.at(150, 65), 1) << "Red's title bar";
    EXPECT_EQ(s0.at(150, 100), 12) << "Red's body";
    EXPECT_EQ(s0.at(250, 200), 10) << "Green over Red";
    EXPECT_EQ(s0.at(420, 200), 11) << "Cyan over Green";

    // While dragging, an exclusive-or outline in colour 7 follows the pointer by (50, 35) and
    // the panel has not moved yet.
    EXPECT_EQ(s1.at(130, 95), 12 ^ 7) << "outline's top edge over Red's body";
    EXPECT_EQ(s1.at(110, 120), 12 ^ 7) << "outline's left edge over Red's body";
    EXPECT_EQ(s1.at(250, 275), 10 ^ 7) << "outline's bottom edge over Green";
    EXPECT_EQ(s1.at(100, 65), 1) << "Red's title bar, not moved yet";
    EXPECT_EQ(s1.at(180, 120), 12);

    // Red now lies at (160, 295)-(400, 475), still under Green; its old place is desktop again.
    EXPECT_TRUE(desktopAt(s2, 80, 100));
    EXPECT_TRUE(desktopAt(s2, 180, 230));
    EXPECT_EQ(s2.at(195, 300), 1) << "Red's title bar at its new place";
    EXPECT_EQ(s2.at(300, 450), 12);
    EXPECT_EQ(s2.at(250, 310), 10) << "Green stays over Red";
    EXPECT_EQ(s2.at(395, 470), 8) << "Red's grip";

    // Green came to the front and its bottom-right corner went by (65, 75): (200, 140)-(525, 405).
    EXPECT_EQ(s3.at(500, 380), 10);
    EXPECT_EQ(s3.at(520, 200), 10) << "Green now over Cyan";
    EXPECT_EQ(s3.at(540, 200), 11);
    EXPECT_EQ(s3.at(525, 300), 0) << "Green's right frame line";
    EXPECT_EQ(s3.at(516, 396), 8) << "the grip moved with the corner";
    EXPECT_EQ(s3.at(300, 400), 10) << "Green over Red";
    EXPECT_EQ(s3.at(300, 450), 12);
    EXPECT_TRUE(desktopAt(s3, 540, 300));
    for (const auto& f : {start, dragging, moved, resized, script}) std::remove(f.c_str());
}

} // namespace
