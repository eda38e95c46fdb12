// The "-F" layer roles as read, and the board text made safe for Gerber and JSON.
#include "plot/FabricationSet.h"
#include "plot/GerberOutput.h"
#include "plot/LayerRoles.h"

#include <gtest/gtest.h>

using plot::LayerRole;
using plot::LayerRoles;
using plot::defaultMaskMargin;
using plot::gerberSafeText;
using plot::jsonText;
using plot::readLayerRoles;

TEST(LayerRoles, RolesAndCopperNumbers)
{
    std::string error;
    // Copper roles, two silk layers and an outline are given in mixed order, with the mask margin
    // as the last item.
    const auto roles = readLayerRoles("1:top,3:inner,2:bottom,4:inner,0:silktop,5:silktop,7:outline,mask:6", error);
    ASSERT_TRUE(roles) << error;
    EXPECT_EQ(roles->maskMargin, 6);
    EXPECT_EQ(roles->copperLayerCount(), 4);
    // Top first, inner layers in the order given, bottom last.
    const std::pair<int, int> numbers[] = {{1, 1}, {3, 2}, {2, 4}, {4, 3}, {0, 0}, {5, 0}, {7, 0}};
    ASSERT_EQ(roles->layers.size(), std::size(numbers));
    for (size_t i = 0; i < roles->layers.size(); ++i) {
        EXPECT_EQ(roles->layers[i].layer, numbers[i].first);
        EXPECT_EQ(roles->layers[i].copperNumber, numbers[i].second) << "layer " << numbers[i].first;
    }
    EXPECT_TRUE(roles->isCopper(4));
    EXPECT_FALSE(roles->isCopper(0));
    // Layers of one role come back in the order they were given.
    EXPECT_EQ(roles->layersOf(LayerRole::silkTop), (std::vector<int>{0, 5}));

    // With no mask item the margin falls back to its default. A lone bottom layer is the only
    // copper layer, so it is numbered 1.
    const auto plain = readLayerRoles("2:bottom", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->maskMargin, defaultMaskMargin);
    EXPECT_EQ(plain->layers[0].copperNumber, 1);
}

TEST(LayerRoles, FaultsAreRefusedWithTheirReason)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1:top,1:bottom", "layer 1 is named twice"},
        {"1:top,2:copper", "unknown role \"copper\" (top, bottom, inner, silktop, silkbottom or outline)"},
        {"1:top,2:top", "a second top layer (2)"},
        {"1:bottom,2:bottom", "a second bottom layer (2)"},
        {"6:outline,7:outline", "a second outline layer (7)"},
        {"1:top,3:inner", "inner layers need both a top and a bottom layer"},
        {"2:bottom,3:inner", "inner layers need both a top and a bottom layer"},
        {"8:top", "\"8:top\" is not a layer 0 to 7 and a role, as 1:top"},
        {"top", "\"top\" is not a layer 0 to 7 and a role, as 1:top"},
        {"12:top", "\"12:top\" is not a layer 0 to 7 and a role, as 1:top"},
        {"", "\"\" is not a layer 0 to 7 and a role, as 1:top"},
        {"1:top,", "\"\" is not a layer 0 to 7 and a role, as 1:top"},
        {"1:top,mask:x", "the mask margin \"mask:x\" must be a whole number of board units at the end of the list"},
        {"mask:4,1:top", "the mask margin \"mask:4\" must be a whole number of board units at the end of the list"},
        {"1:top,mask:-3", "the mask margin \"mask:-3\" must be a whole number of board units at the end of the list"},
    };
    // Each fault must be refused and its reason matched word for word. The reason quotes the
    // offending item; a trailing comma yields an empty item, quoted as "".
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(readLayerRoles(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(LayerRoles, BoardTextCannotEndAWordOrAString)
{
    EXPECT_EQ(gerberSafeText("amp.pcb"), "amp.pcb");
    EXPECT_EQ(gerberSafeText("a*b%c,d\\e\nf\x7f\xe9"), "a\\u002Ab\\u0025c\\u002Cd\\u005Ce\\u000Af\\u007F\\u00E9");
    EXPECT_EQ(jsonText("say \"hi\"\\\t"), "say \\\"hi\\\"\\\\\\u0009");
    EXPECT_EQ(jsonText("r\xc3\xa9sum\xc3\xa9"), "r\xc3\xa9sum\xc3\xa9");  // UTF-8 stays as it is
    EXPECT_EQ(jsonText("bad\xe9"), "bad\\u00E9");                         // a lone byte beyond ASCII does not
}
