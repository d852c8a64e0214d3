#include "tests/play/stage/TestMapFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace aerilo::test {

namespace {

constexpr float PIXELS_PER_POINT = 2.0f;

int pixels(float points) {
    return static_cast<int>(std::lround(points * PIXELS_PER_POINT));
}

} // namespace

TestMapFile::TestMapFile(int columns, int rows, float tileWidth, float tileHeight)
    : columns_(columns), rows_(rows), tileWidthPixels_(pixels(tileWidth)),
      tileHeightPixels_(pixels(tileHeight)) {}

TestMapFile& TestMapFile::tile(const std::string& layer, int column, int row, std::uint32_t gid) {
    std::vector<std::uint32_t>& cells = layers_[layer];
    cells.resize(static_cast<std::size_t>(columns_ * rows_), 0);
    cells[static_cast<std::size_t>(row * columns_ + column)] = gid;
    return *this;
}

TestMapFile& TestMapFile::object(const std::string& group, const Object& object) {
    groups_[group].push_back(object);
    return *this;
}

TestMapFile& TestMapFile::marker(const std::string& type, float x, float y, float width,
                                 float height) {
    return object("trigger", Object{type, x, y, width, height, 0, {}});
}

std::string TestMapFile::xml() const {
    std::ostringstream out;
    const int heightPixels = rows_ * tileHeightPixels_;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
        << columns_ << "\" height=\"" << rows_ << "\" tilewidth=\"" << tileWidthPixels_
        << "\" tileheight=\"" << tileHeightPixels_ << "\" infinite=\"0\">\n"
        << " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"80\" tileheight=\"80\" "
           "tilecount=\"40\" columns=\"10\">\n"
        << "  <image source=\"tiles.png\" width=\"800\" height=\"320\"/>\n"
        << " </tileset>\n";
    for (const auto& [name, cells] : layers_) {
        out << " <layer name=\"" << name << "\" width=\"" << columns_ << "\" height=\"" << rows_
            << "\">\n  <data encoding=\"csv\">\n";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            out << cells[i] << (i + 1 < cells.size() ? "," : "")
                << ((i + 1) % static_cast<std::size_t>(columns_) == 0 ? "\n" : "");
        }
        out << "  </data>\n </layer>\n";
    }
    int id = 1;
    for (const auto& [name, objects] : groups_) {
        out << " <objectgroup name=\"" << name << "\">\n";
        for (const Object& object : objects) {
            const int width = pixels(object.width);
            const int height = pixels(object.height);
            // The reader measures "y" from the bottom as if the TMX y were the
            // top edge, for tile objects too.
            const int y = heightPixels - pixels(object.y) - height;
            out << "  <object id=\"" << id++ << "\" type=\"" << object.type << "\" x=\""
                << pixels(object.x) << "\" y=\"" << y << "\" width=\"" << width << "\" height=\""
                << height << "\"";
            if (object.gid != 0) {
                out << " gid=\"" << object.gid << "\"";
            }
            if (object.properties.empty()) {
                out << "/>\n";
                continue;
            }
            out << ">\n   <properties>\n";
            for (const auto& [key, value] : object.properties) {
                out << "    <property name=\"" << key << "\" value=\"" << value << "\"/>\n";
            }
            out << "   </properties>\n  </object>\n";
        }
        out << " </objectgroup>\n";
    }
    out << "</map>\n";
    return out.str();
}

void TestMapFile::write(const std::filesystem::path& file) const {
    std::ofstream(file) << xml();
}

} // namespace aerilo::test
