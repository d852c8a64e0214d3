#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace nimbus::test {

// A whole file's bytes; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes `content` as the whole file, plainly: tests set up what the code
// under test then meets.
inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace nimbus::test
