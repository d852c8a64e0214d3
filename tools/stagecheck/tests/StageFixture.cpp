#include "StageFixture.h"

#include <cairo.h>
#include <fstream>

namespace aerilo::stagecheck::test {

void FixtureMap::setCell(const std::string& layer, int column, int row, std::uint32_t gid) {
    std::vector<std::uint32_t>& layerCells = cells[layer];
    layerCells.resize(static_cast<std::size_t>(width * height), 0);
    layerCells[static_cast<std::size_t>(row * width + column)] = gid;
}

std::string FixtureMap::tmx() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" "
                       "width=\"" +
                       std::to_string(width) + "\" height=\"" + std::to_string(height) +
                       "\" tilewidth=\"80\" tileheight=\"80\" infinite=\"0\">\n"
                       " <tileset firstgid=\"1\" source=\"stage_tiles.tsx\"/>\n";
    int id = 1;
    for (const std::string& layer : tileLayers) {
        text += " <layer id=\"" + std::to_string(id++) + "\" name=\"" + layer + "\" width=\"" +
                std::to_string(width) + "\" height=\"" + std::to_string(height) +
                "\">\n  <data encoding=\"csv\">\n";
        const auto found = cells.find(layer);
        for (int i = 0; i < width * height; ++i) {
            const std::uint32_t gid =
                found == cells.end() ? 0 : found->second.at(static_cast<std::size_t>(i));
            text += std::to_string(gid) + (i + 1 < width * height ? "," : "");
            if ((i + 1) % width == 0) {
                text += "\n";
            }
        }
        text += "</data>\n </layer>\n";
    }
    for (const std::string& group : objectGroups) {
        const auto found = objects.find(group);
        text += " <objectgroup id=\"" + std::to_string(id++) + "\" name=\"" + group + "\">\n" +
                (found == objects.end() ? std::string() : found->second) + " </objectgroup>\n";
    }
    return text + "</map>\n";
}

std::string boxedObject(int id, const std::string& type, std::uint32_t gid, int x, int bottom,
                        int width, int height,
                        const std::map<std::string, std::string>& properties) {
    std::string text = "  <object id=\"" + std::to_string(id) + "\" type=\"" + type + "\" gid=\"" +
                       std::to_string(gid) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                       std::to_string(bottom) + "\" width=\"" + std::to_string(width) +
                       "\" height=\"" + std::to_string(height) + "\"";
    if (properties.empty()) {
        return text + "/>\n";
    }
    text += ">\n   <properties>\n";
    for (const auto& [name, value] : properties) {
        text += "    <property name=\"" + name + "\" value=\"" + value + "\"/>\n";
    }
    return text + "   </properties>\n  </object>\n";
}

std::string tileObject(int id, const std::string& type, std::uint32_t gid, int column, int row,
                       const std::map<std::string, std::string>& properties) {
    return boxedObject(id, type, gid, column * 80, (row + 1) * 80, 80, 80, properties);
}

FixtureFolder::FixtureFolder() {
    writeText("stage_tiles.tsx",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<tileset version=\"1.8\" name=\"stage_tiles\" tilewidth=\"80\" tileheight=\"80\" "
              "tilecount=\"50\" columns=\"10\">\n"
              " <image source=\"stage_tiles.png\" width=\"800\" height=\"400\"/>\n"
              "</tileset>\n");
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 400);
    cairo_surface_write_to_png(picture, (path() / "stage_tiles.png").c_str());
    cairo_surface_destroy(picture);
}

void FixtureFolder::write(const std::string& fileName, const FixtureMap& map) const {
    writeText(fileName, map.tmx());
}

void FixtureFolder::writeText(const std::string& fileName, const std::string& text) const {
    std::ofstream(path() / fileName, std::ios::binary) << text;
}

Stage FixtureFolder::read(int stage) const {
    return StageFolder(path(), {}).read(stage);
}

FixtureMap FixtureFolder::startMap() {
    FixtureMap map;
    map.objects["trigger"] = tileObject(1, "player", 41, 1, 5);
    return map;
}

FixtureMap FixtureFolder::goalMap() {
    FixtureMap map;
    map.objects["trigger"] = tileObject(1, "goal", 42, 2, 5);
    return map;
}

} // namespace aerilo::stagecheck::test
