/*
 * Builds a board's fabrication files in memory, in the order they are to be written. Without
 * roles, each chosen layer is plotted into its own Gerber layer, and every hole goes into one
 * plated drill file. With roles, a plan is made for each role file. The layers are then plotted
 * from 7 down to 0 into every plan that takes them, and mask and paste are derived from each outer
 * side's copper pads. Holes come from a separate walk over all layers, and the job file is built
 * last from the files before it.
 */
#include "plot/FabricationSet.h"

#include "plot/GerberOutput.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace plot {

using board::ItemList;

namespace {

// The board file's name without directory or extension, so "/boards/demo.brd" gives "demo"; an
// empty stem, as from an empty name, falls back to "board".
std::string boardStem(const std::string& boardFile)
{
    const std::string stem = std::filesystem::path(boardFile).stem().string();
    return stem.empty() ? "board" : stem;
}

// Rounds to millionths of an inch, the grain at which places and diameters are compared.
long long micro(double inches) { return std::llround(inches * 1e6); }

void progress(std::FILE* console, int layer) { std::fprintf(console, "    Processing Layer %d.\n\r", layer); }

// Every pin disc and hole of a layer, with the layer it lies on.
class PinCollector final : public VectorSink {
public:
    struct Found {
        InchPoint centre;
        double diameter;
        bool hole;
        int layer;
    };
    // Set by the caller before each layer's walk; every disc met is stamped with it.
    int layer = 0;
    std::vector<Found> found;

    void stroke(InchPoint, InchPoint, double) override {}
    void circle(InchPoint, double) override {}
    void disc(InchPoint centre, double diameter, bool hole) override { found.push_back({centre, diameter, hole, layer}); }
};

// The board's holes, each place and diameter once, in the order first met from layer 7 down to
// 0; a hole is plated when a pin at its place lies on a layer `copper` says is copper.
template <class IsCopper>
void collectHoles(const ItemList& board, const VectorScale& scale, IsCopper copper, std::vector<DrillHole>& plated,
                  std::vector<DrillHole>& unplated)
{
    // Every disc of every layer is gathered first, since a hole's plating depends on discs of
    // other layers.
    PinCollector pins;
    for (pins.layer = 7; pins.layer >= 0; --pins.layer) plotVectorLayer(board, pins.layer, scale, pins);
    std::set<std::pair<long long, long long>> onCopper;
    for (const PinCollector::Found& f : pins.found)
        if (copper(f.layer)) onCopper.emplace(micro(f.centre.x), micro(f.centre.y));
    std::set<std::tuple<long long, long long, long long>> drilled;
    // A hole is plated when any copper disc shares its place: a hole met on layer 5 at (1.0, 2.0)
    // is plated if layer 0 is copper and has a pad there.
    for (const PinCollector::Found& f : pins.found) {
        if (!f.hole) continue;
        const long long x = micro(f.centre.x), y = micro(f.centre.y);
        // The same pin met again on another layer is dropped here; a different diameter at the
        // same place stays.
        if (!drilled.emplace(x, y, micro(f.diameter)).second) continue;
        (onCopper.count({x, y}) ? plated : unplated).push_back({f.centre, f.diameter});
    }
}

// Indexed by a role's numeric value, so its order must follow the LayerRole enumerators; inner
// layers never index it and take innerSuffix instead.
const char* const roleSuffix[] = {".gtl", ".gbl", "", ".gto", ".gbo", ".gko"};

// Copper layer 2 gives ".g2l", layer 3 ".g3l".
std::string innerSuffix(int copperNumber) { return ".g" + std::to_string(copperNumber) + "l"; }

struct Side {
    LayerRole copper;
    const char* name;       // "Top" or "Bot"
    const char* mask;       // file suffixes
    const char* paste;
};
constexpr Side sides[] = {{LayerRole::top, "Top", ".gts", ".gtp"}, {LayerRole::bottom, "Bot", ".gbs", ".gbp"}};

// Inches to millimetres with three decimals: 1.5 gives "38.100".
std::string millimetres(double inches)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", inches * 25.4);
    return text;
}

// A JSON job file describing the files before it; it does not list itself, since it is built
// before being appended.
std::string jobFile(const std::vector<FabricationFile>& files, const InchExtent& size, int copperLayers)
{
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string out = "{\n";
    out += "  \"Header\": {\n";
    out += "    \"GenerationSoftware\": {\"Vendor\": \"Carvix\", \"Application\": \"Plotwell\", \"Version\": \"1.0\"},\n";
    out += std::string("    \"CreationDate\": \"") + date + "\"\n";
    out += "  },\n";
    out += "  \"GeneralSpecs\": {\n";
    if (!size.empty)
        out += "    \"Size\": {\"X\": " + millimetres(size.maxX - size.minX) + ", \"Y\": " + millimetres(size.maxY - size.minY) + "},\n";
    out += "    \"LayerNumber\": " + std::to_string(copperLayers) + "\n";
    out += "  },\n";
    out += "  \"FilesAttributes\": [\n";
    for (size_t i = 0; i < files.size(); ++i) {
        out += "    {\"Path\": \"" + jsonText(files[i].name) + "\", \"FileFunction\": \"" + files[i].function +
               "\", \"FilePolarity\": \"" + files[i].polarity + "\"}";
        out += i + 1 < files.size() ? ",\n" : "\n";
    }
    out += "  ]\n";
    out += "}\n";
    return out;
}

// Checks only each sequence's shape. "é" as C3 A9 passes: C3 shifted right by 5 is 6, which
// announces one continuation byte, and A9 shifted right by 6 is 2.
bool validUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += 1 + extra;
    }
    return true;
}

// The set without roles: a file per chosen layer that holds figures, all holes plated.
void plainSet(const ItemList& board, uint16_t layerMask, const VectorScale& scale, const std::string& boardFile,
              std::FILE* console, std::vector<FabricationFile>& files)
{
    const std::string stem = boardStem(boardFile);
    for (int layer = 7; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        // The progress line comes before plotting, so an empty layer still gets one, followed by
        // its no-file line.
        progress(console, layer);
        GerberLayer gerber;
        plotVectorLayer(board, layer, scale, gerber);
        if (gerber.empty()) {
            std::fprintf(console, "    Layer %d holds no figure: no file written.\n\r", layer);
            continue;
        }
        const std::string function = "Other,Layer " + std::to_string(layer);
        files.push_back({stem + "-L" + std::to_string(layer) + ".gbr", function, "Positive",
                         gerber.text({"Layer " + std::to_string(layer) + " of board " + gerberSafeText(boardFile), function})});
    }
}

} // namespace

std::string jsonText(const std::string& text)
{
    const bool utf8 = validUtf8(text);
    std::string out;
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && !utf8)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Without roles, the names follow the layer mask plus the one drill file. With roles, the roles
// alone decide the layer files, and mask and paste appear only for a side with its copper role.
// Both drill names and the job file are listed whether or not they will be made.
std::vector<std::string> fabricationFileNames(const std::string& boardFile, uint16_t layerMask, const LayerRoles* roles)
{
    const std::string stem = boardStem(boardFile);
    std::vector<std::string> names;
    if (!roles) {
        for (int layer = 7; layer >= 0; --layer)
            if (layerMask & (1u << layer)) names.push_back(stem + "-L" + std::to_string(layer) + ".gbr");
        names.push_back(stem + ".drl");
        return names;
    }
    for (const RoledLayer& l : roles->layers)
        names.push_back(stem + (l.role == LayerRole::inner ? innerSuffix(l.copperNumber) : roleSuffix[int(l.role)]));
    for (const Side& side : sides)
        if (roles->hasRole(side.copper)) names.push_back(stem + side.mask), names.push_back(stem + side.paste);
    for (const char* suffix : {".drl", "-npth.drl", ".gbrjob"}) names.push_back(stem + suffix);
    return names;
}

std::vector<FabricationFile> makeFabricationSet(const ItemList& board, uint16_t layerMask, const VectorScale& scale,
                                                const std::string& boardFile, const LayerRoles* roles, std::FILE* console)
{
    const std::string stem = boardStem(boardFile);
    const std::string safeName = gerberSafeText(boardFile);
    std::vector<FabricationFile> files;
    std::vector<DrillHole> plated, unplated;

    if (!roles) {
        plainSet(board, layerMask, scale, boardFile, console, files);
        // Every layer counts as copper here, so every hole lands in the plated list and unplated
        // stays empty.
        collectHoles(board, scale, [](int) { return true; }, plated, unplated);
        if (plated.empty()) std::fprintf(console, "    No holes: no drill file written.\n\r");
        else files.push_back({stem + ".drl", "Plated,1,8,PTH", "Positive",
                              excellonDrill(plated, "Holes of board " + safeName, "Plated,1,8,PTH")});
        return files;
    }

    if (!roles->hasRole(LayerRole::outline))
        std::fprintf(console, "    No outline layer: the set has no board profile.\n\r");
    // One Gerber layer per role file: copper layers each their own, the legend of a side and the
    // profile gathering every layer given that role.
    const int copperCount = roles->copperLayerCount();
    struct Planned {
        std::string suffix, function, what;
        GerberLayer gerber;
        std::vector<int> layers;
        LayerRole role;
    };
    std::vector<Planned> planned;
    // The plan's aperture coding: the outline is a profile; otherwise the first layer given
    // decides between copper and other.
    auto plan = [&](LayerRole role, const std::string& suffix, const std::string& function, const std::string& what,
                    std::vector<int> layers) {
        const GerberLayer::Use use = role == LayerRole::outline ? GerberLayer::Use::profile
                                     : roles->isCopper(layers.front()) ? GerberLayer::Use::copper
                                                                        : GerberLayer::Use::other;
        planned.push_back({suffix, function, what, GerberLayer(use), std::move(layers), role});
    };
    // Copper files come top first, inner in role order, then bottom; legends and profile follow.
    for (const RoledLayer& l : roles->layers) {
        const std::string number = std::to_string(l.copperNumber);
        if (l.role == LayerRole::top) plan(l.role, ".gtl", "Copper,L" + number + ",Top", "Top copper", {l.layer});
    }
    for (const RoledLayer& l : roles->layers) {
        const std::string number = std::to_string(l.copperNumber);
        if (l.role == LayerRole::inner)
            plan(l.role, innerSuffix(l.copperNumber), "Copper,L" + number + ",Inr", "Inner copper " + number, {l.layer});
    }
    for (const RoledLayer& l : roles->layers) {
        const std::string number = std::to_string(l.copperNumber);
        if (l.role == LayerRole::bottom) plan(l.role, ".gbl", "Copper,L" + number + ",Bot", "Bottom copper", {l.layer});
    }
    if (roles->hasRole(LayerRole::silkTop)) plan(LayerRole::silkTop, ".gto", "Legend,Top", "Top legend", roles->layersOf(LayerRole::silkTop));
    if (roles->hasRole(LayerRole::silkBottom))
        plan(LayerRole::silkBottom, ".gbo", "Legend,Bot", "Bottom legend", roles->layersOf(LayerRole::silkBottom));
    if (roles->hasRole(LayerRole::outline)) plan(LayerRole::outline, ".gko", "Profile,NP", "Profile", roles->layersOf(LayerRole::outline));

    // Layers go from 7 down to 0, so in a legend or profile gathering several layers, figures of
    // higher layers come first. A layer given two roles prints its progress line once per plan.
    for (int layer = 7; layer >= 0; --layer)
        for (Planned& p : planned)
            for (int l : p.layers)
                if (l == layer) progress(console, layer), plotVectorLayer(board, layer, scale, p.gerber);

    InchExtent ink;
    // Pointers into planned stay valid because planned no longer grows after this point.
    const GerberLayer* profile = nullptr;
    for (const Planned& p : planned) {
        files.push_back({stem + p.suffix, p.function, "Positive", p.gerber.text({p.what + " of board " + safeName, p.function})});
        if (p.role == LayerRole::outline) profile = &p.gerber;
        const InchExtent& e = p.gerber.ink();
        // The union of every file's ink, used as the board size when there is no usable profile.
        if (!e.empty) ink.add(e.minX, e.minY, 0), ink.add(e.maxX, e.maxY, 0);
    }

    // Solder mask and paste of each copper side, from the pads of its copper layer.
    const double margin = double(roles->maskMargin) / scale.D;
    for (const Side& side : sides) {
        const Planned* copper = nullptr;
        for (const Planned& p : planned)
            if (p.role == side.copper) copper = &p;
        if (!copper) continue;
        GerberLayer mask, paste;
        for (const GerberPad& pad : copper->gerber.pads()) {
            const ApertureFunction function = pad.hole ? ApertureFunction::componentPad : ApertureFunction::smdPad;
            mask.flash(pad.centre, pad.diameter + 2 * margin, function);
            // Paste goes only on pads without a hole, while every pad, through-hole or not, gets a
            // mask opening.
            if (!pad.hole) paste.flash(pad.centre, pad.diameter, function);
        }
        const std::string maskFunction = std::string("Soldermask,") + side.name;
        const std::string pasteFunction = std::string("Paste,") + side.name;
        files.push_back({stem + side.mask, maskFunction, "Negative",
                         mask.text({std::string("Solder mask ") + side.name + " of board " + safeName, maskFunction, "Negative"})});
        files.push_back({stem + side.paste, pasteFunction, "Positive",
                         paste.text({std::string("Paste ") + side.name + " of board " + safeName, pasteFunction})});
    }

    // The drill files: plated where a pin lies on copper (on any layer when no copper is named).
    const int span = copperCount > 0 ? copperCount : 8;
    // The drill span runs from copper layer 1 to the copper count, or to 8 when no copper is
    // named. In that case any pin layer counts as copper, so every hole is plated.
    collectHoles(board, scale, [&](int layer) { return copperCount == 0 || roles->isCopper(layer); }, plated, unplated);
    const std::string platedFunction = "Plated,1," + std::to_string(span) + ",PTH";
    const std::string unplatedFunction = "NonPlated,1," + std::to_string(span) + ",NPTH";
    // The no-holes line is printed only when both lists are empty; each drill file is made only
    // when its own list holds holes.
    if (plated.empty() && unplated.empty()) std::fprintf(console, "    No holes: no drill file written.\n\r");
    if (!plated.empty())
        files.push_back({stem + ".drl", platedFunction, "Positive", excellonDrill(plated, "Plated holes of board " + safeName, platedFunction)});
    if (!unplated.empty())
        files.push_back({stem + "-npth.drl", unplatedFunction, "Positive",
                         excellonDrill(unplated, "Unplated holes of board " + safeName, unplatedFunction)});

    // The profile's centre lines give the board size when there is a profile with figures;
    // otherwise the ink of all files is used.
    const InchExtent& size = profile && !profile->lines().empty ? profile->lines() : ink;
    files.push_back({stem + ".gbrjob", "", "", jobFile(files, size, copperCount)});
    return files;
}

} // namespace plot
