#include "Stage.h"

#include "FolderTmxSource.h"
#include "nimbus/base/Log.h"
#include "nimbus/base/TextParsing.h"
#include "nimbus/tiled/TmxParser.h"

#include <algorithm>
#include <system_error>

namespace aerilo::stagecheck {

namespace {

constexpr std::string_view MAP_PREFIX = "stage";
constexpr std::string_view MAP_SUFFIX = ".tmx";

// A number as "%d" writes it: digits, no sign, no leading zero.
std::optional<int> printedNumber(std::string_view text) {
    if (text.size() > 1 && text.front() == '0') {
        return std::nullopt;
    }
    return nimbus::parseWholeNumber<int>(text);
}

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void eraseAll(std::string& text, const std::string& part) {
    if (part.empty()) {
        return;
    }
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

// The reader's own words for why it refused a map, without the folders, as a
// refusal of that map.
Refusal refusalFromReader(const std::string& fileName, std::string text,
                          const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        eraseAll(text, (folder.lexically_normal() / "").string());
    }
    const std::string own = fileName + ": ";
    if (text.starts_with(own)) {
        text.erase(0, own.size());
    }
    const std::size_t colon = text.find(": ");
    if (colon == std::string::npos) {
        return {fileName, "map", text};
    }
    return {fileName, text.substr(0, colon), text.substr(colon + 2)};
}

} // namespace

std::string Stage::filePattern() const {
    return std::string(MAP_PREFIX) + std::to_string(number) + "_*" + std::string(MAP_SUFFIX);
}

StageFolder::StageFolder(std::filesystem::path folder,
                         std::vector<std::filesystem::path> extraFolders)
    : folder_(std::move(folder)), extraFolders_(std::move(extraFolders)) {}

std::vector<StageFolder::MapFile> StageFolder::mapFiles() const {
    std::vector<MapFile> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(MAP_PREFIX) || !name.ends_with(MAP_SUFFIX)) {
            continue;
        }
        const std::string_view middle = std::string_view(name).substr(
            MAP_PREFIX.size(), name.size() - MAP_PREFIX.size() - MAP_SUFFIX.size());
        const std::size_t underscore = middle.find('_');
        if (underscore == std::string_view::npos || !isDigits(middle.substr(0, underscore)) ||
            !isDigits(middle.substr(underscore + 1))) {
            continue;
        }
        const std::optional<int> stage =
            nimbus::parseWholeNumber<int>(middle.substr(0, underscore));
        if (!stage) {
            continue;
        }
        const std::optional<int> stagePrinted = printedNumber(middle.substr(0, underscore));
        const std::optional<int> index = printedNumber(middle.substr(underscore + 1));
        files.push_back({*stage, stagePrinted ? index : std::nullopt, name});
    }
    std::sort(files.begin(), files.end(), [](const MapFile& a, const MapFile& b) {
        return a.index.value_or(-1) != b.index.value_or(-1)
                   ? a.index.value_or(-1) < b.index.value_or(-1)
                   : a.fileName < b.fileName;
    });
    return files;
}

std::vector<int> StageFolder::stageNumbers() const {
    std::vector<int> numbers;
    for (const MapFile& file : mapFiles()) {
        if (std::find(numbers.begin(), numbers.end(), file.stage) == numbers.end()) {
            numbers.push_back(file.stage);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Stage StageFolder::read(int number) const {
    Stage stage;
    stage.number = number;
    const FolderTmxSource files(folder_, extraFolders_);
    const nimbus::TmxParser parser(files);
    std::vector<std::filesystem::path> folders = extraFolders_;
    folders.insert(folders.begin(), folder_);
    for (const MapFile& file : mapFiles()) {
        if (file.stage != number) {
            continue;
        }
        if (!file.index) {
            stage.readRefusals.push_back(
                {file.fileName, "map",
                 "the game never loads it: it looks for stage" + std::to_string(number) +
                     "_<index>.tmx with the numbers written without leading zeros"});
            continue;
        }
        stage.files.emplace_back(*file.index, file.fileName);
        // The reader says why it refuses a map only in the log.
        std::vector<std::string> errors;
        const nimbus::Log::Sink previous = nimbus::Log::setSink(
            [&errors](nimbus::LogPriority priority, const std::string&, const std::string& text) {
                if (priority >= nimbus::LogPriority::ERROR) {
                    errors.push_back(text);
                }
            });
        std::optional<nimbus::TmxMap> map = parser.parseFile(file.fileName);
        nimbus::Log::setSink(previous);
        if (!map) {
            stage.readRefusals.push_back(refusalFromReader(
                file.fileName, errors.empty() ? "the map cannot be read" : errors.front(),
                folders));
            continue;
        }
        stage.maps.push_back({*file.index, file.fileName, std::move(*map)});
    }
    return stage;
}

} // namespace aerilo::stagecheck
