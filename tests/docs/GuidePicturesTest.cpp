// The user's guide shows pictures that the programs made (scripts/guide.sh): the guide must never
// show a screen, a page or a layer that the programs no longer draw. This makes every picture
// again into a fresh folder and compares it pixel by pixel with the one in docs/img, and checks
// that the guide and its pictures name each other.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A picture as RGBA pixels, whatever the PNG's own format (palette, grey or true colour).
struct Picture {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;
    std::string error;
};

Picture readPicture(const fs::path& path)
{
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        picture.error = image.message;
        return picture;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) picture.error = image.message;
    return picture;
}

// Empty when the two pictures are equal; otherwise what differs.
std::string difference(const fs::path& kept, const fs::path& made)
{
    const Picture a = readPicture(kept), b = readPicture(made);
    if (!a.error.empty()) return kept.string() + ": " + a.error;
    if (!b.error.empty()) return made.string() + ": " + b.error;
    if (a.width != b.width || a.height != b.height)
        return "size " + std::to_string(a.width) + "x" + std::to_string(a.height) + " in the guide, " +
               std::to_string(b.width) + "x" + std::to_string(b.height) + " now";
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0 && differing++ == 0) first = i / 4;
    if (differing == 0) return {};
    return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(first % a.width) + ", " +
           std::to_string(first / a.width) + ")";
}

std::set<std::string> picturesIn(const fs::path& folder)
{
    std::set<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    return names;
}

const fs::path source = CARVIX_SOURCE_DIR;

} // namespace

TEST(GuidePictures, ComparisonSeesOneChangedPixel)
{
    // The comparison itself: a picture of the guide with one pixel changed must not pass.
    const fs::path folder = fs::path(testing::TempDir()) / "guide-compare";
    fs::create_directories(folder);
    const auto pictures = picturesIn(source / "docs/img");
    ASSERT_FALSE(pictures.empty());
    const fs::path original = source / "docs/img" / *pictures.begin();
    Picture picture = readPicture(original);
    ASSERT_TRUE(picture.error.empty()) << picture.error;
    EXPECT_EQ(difference(original, original), "");

    picture.rgba[4 * (picture.width * (picture.height / 2) + picture.width / 2)] ^= 0x80;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    const fs::path changed = folder / "changed.png";
    ASSERT_TRUE(png_image_write_to_file(&image, changed.c_str(), 0, picture.rgba.data(), 0, nullptr));
    EXPECT_EQ(difference(original, changed),
              "1 pixels differ, the first at (" + std::to_string(picture.width / 2) + ", " +
                  std::to_string(picture.height / 2) + ")");
}

TEST(GuidePictures, EveryPictureOfTheGuideIsWhatTheProgramsDrawNow)
{
    const fs::path folder = fs::path(testing::TempDir()) / "guide-pictures";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string command = "BUILD_DIR=" + fs::relative(CARVIX_BINARY_DIR, source).string() + " " +
                                (source / "scripts/guide.sh").string() + " " + folder.string() + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ASSERT_EQ(pclose(pipe), 0) << output;

    const auto kept = picturesIn(source / "docs/img");
    const auto made = picturesIn(folder);
    for (const auto& name : made) {
        if (!kept.count(name)) {
            ADD_FAILURE() << name << " is made by scripts/guide.sh but is not in docs/img";
            continue;
        }
        EXPECT_EQ(difference(source / "docs/img" / name, folder / name), "")
            << name << " in docs/img is not what the programs draw now; run scripts/guide.sh";
    }
    for (const auto& name : kept)
        if (!made.count(name)) ADD_FAILURE() << name << " in docs/img is made by nothing";
}

TEST(GuidePictures, GuideShowsEveryPictureAndEveryPictureIsThere)
{
    std::ifstream file(source / "docs/guide.md");
    ASSERT_TRUE(file) << "docs/guide.md is missing";
    std::stringstream text;
    text << file.rdbuf();
    const std::string guide = text.str();
    std::set<std::string> shown;
    const std::regex picture(R"(!\[[^\]]*\]\(img/([^)]+)\))");
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), picture); it != std::sregex_iterator(); ++it)
        shown.insert((*it)[1].str());
    const auto kept = picturesIn(source / "docs/img");
    for (const auto& name : shown) EXPECT_TRUE(kept.count(name)) << "the guide shows img/" << name << ", which is missing";
    for (const auto& name : kept) EXPECT_TRUE(shown.count(name)) << "docs/img/" << name << " is shown nowhere in the guide";
}
