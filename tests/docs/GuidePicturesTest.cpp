// The user's guide shows pictures that the programs made (scripts/guide.sh): the guide must never
// show a screen, a page or a layer that the programs no longer draw. This makes every picture
// again into a fresh folder and compares it pixel by pixel with the one in docs/img, and checks
// that the guide and its pictures name each other.
#include "ChildProgram.h"
#include "PngReader.h"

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
test::Picture readPicture(const fs::path& path) { return test::readPicture(path.string(), test::PixelForm::rgba); }

// Empty when the two pictures are equal; otherwise what differs.
std::string difference(const fs::path& kept, const fs::path& made)
{
    const test::Picture a = readPicture(kept), b = readPicture(made);
    if (!a.error.empty()) return kept.string() + ": " + a.error;
    if (!b.error.empty()) return made.string() + ": " + b.error;
    if (a.width != b.width || a.height != b.height)
        return "size " + std::to_string(a.width) + "x" + std::to_string(a.height) + " in the guide, " +
               std::to_string(b.width) + "x" + std::to_string(b.height) + " now";
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4)
        if (std::memcmp(&a.pixels[i], &b.pixels[i], 4) != 0 && differing++ == 0) first = i / 4;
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
    test::Picture picture = readPicture(original);
    ASSERT_TRUE(picture.error.empty()) << picture.error;
    EXPECT_EQ(difference(original, original), "");

    picture.pixels[4 * (picture.width * (picture.height / 2) + picture.width / 2)] ^= 0x80;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    const fs::path changed = folder / "changed.png";
    ASSERT_TRUE(png_image_write_to_file(&image, changed.c_str(), 0, picture.pixels.data(), 0, nullptr));
    EXPECT_EQ(difference(original, changed),
              "1 pixels differ, the first at (" + std::to_string(picture.width / 2) + ", " +
                  std::to_string(picture.height / 2) + ")");
}

// What scripts/guide.sh made, run with `part` ("--no-page": the programs' pictures, "--page": the
// browser page's) into a fresh folder of its own.
struct MadeAgain {
    fs::path folder;
    std::string output;
    int status = -1;
};

MadeAgain makeAgain(const std::string& part)
{
    MadeAgain made;
    std::string folder = (fs::path(testing::TempDir()) / "guide-pictures-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        made.output = "no temporary folder";
        return made;
    }
    made.folder = folder;
    const test::ProgramRun run = test::runProgram(
        {.program = (source / "scripts/guide.sh").string(),
         .args = {part, folder},
         .environment = {"BUILD_DIR=" + fs::relative(CARVIX_BINARY_DIR, source).string(),
                         "WEB_BUILD_DIR=" + std::string(CARVIX_WEB_DIR)},
         .errorsIntoOutput = true});
    made.output = run.out;
    made.status = run.status;
    return made;
}

// The picture of the browser page, which needs the browser build.
const std::string pagePicture = "page.png";

TEST(GuidePictures, EveryPictureOfTheGuideIsWhatTheProgramsDrawNow)
{
    const MadeAgain made = makeAgain("--no-page");
    ASSERT_EQ(made.status, 0) << made.output;

    const auto kept = picturesIn(source / "docs/img");
    const auto pictures = picturesIn(made.folder);
    for (const auto& name : pictures) {
        if (!kept.count(name)) {
            ADD_FAILURE() << name << " is made by scripts/guide.sh but is not in docs/img";
            continue;
        }
        EXPECT_EQ(difference(source / "docs/img" / name, made.folder / name), "")
            << name << " in docs/img is not what the programs draw now; run scripts/guide.sh";
    }
    for (const auto& name : kept)
        if (!pictures.count(name) && name != pagePicture) ADD_FAILURE() << name << " in docs/img is made by nothing";
    fs::remove_all(made.folder);
}

TEST(GuidePictures, ThePagePictureIsWhatTheBrowserPageShowsNow)
{
    const MadeAgain made = makeAgain("--page");
    ASSERT_EQ(made.status, 0) << made.output;
    // Without the browser build (or Chromium to show it) the page's picture cannot be made.
    std::smatch leftOut;
    static const std::regex line("guide\\.sh: page\\.png not made: ([^\n]*)");
    if (std::regex_search(made.output, leftOut, line))
        GTEST_SKIP() << "docs/img/" << pagePicture << " is not compared: " << leftOut[1].str();
    ASSERT_TRUE(fs::exists(made.folder / pagePicture)) << made.output;
    EXPECT_EQ(picturesIn(made.folder), std::set<std::string>{pagePicture});
    EXPECT_EQ(difference(source / "docs/img" / pagePicture, made.folder / pagePicture), "")
        << pagePicture << " in docs/img is not what the browser page shows now; build the page again "
        << "(scripts/web.sh), then run scripts/guide.sh";
    fs::remove_all(made.folder);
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
