// aerilo_assetgen: the build's asset generator.
//   aerilo_assetgen art    --resources DIR --caption-font FILE --label-font FILE
//                          [--contact-sheet FILE] [--hit-shape-sheet FILE]
//   aerilo_assetgen fonts  --resources DIR --caption-font FILE --caption-licence FILE
//                          --label-font FILE --label-licence FILE
//   aerilo_assetgen sounds --resources DIR --scores DIR
#include "ArtGenerator.h"
#include "FontGenerator.h"
#include "SoundGenerator.h"

#include <exception>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Arguments = std::map<std::string, std::string>;

Arguments parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 2; i < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) {
            throw std::invalid_argument("expected --option value, got " + key);
        }
        arguments[key.substr(2)] = argv[i + 1];
    }
    return arguments;
}

std::string required(const Arguments& arguments, const std::string& key) {
    const auto found = arguments.find(key);
    if (found == arguments.end()) {
        throw std::invalid_argument("missing --" + key);
    }
    return found->second;
}

std::string optional(const Arguments& arguments, const std::string& key) {
    const auto found = arguments.find(key);
    return found == arguments.end() ? std::string() : found->second;
}

int run(int argc, char** argv) {
    using namespace aerilo::assetgen;
    if (argc < 2) {
        throw std::invalid_argument("usage: aerilo_assetgen art|fonts|sounds --option value ...");
    }
    const std::string command = argv[1];
    const Arguments arguments = parse(argc, argv);
    if (command == "art") {
        ArtGenerator::run({required(arguments, "resources"), required(arguments, "caption-font"),
                           required(arguments, "label-font"), optional(arguments, "contact-sheet"),
                           optional(arguments, "hit-shape-sheet")});
    } else if (command == "fonts") {
        FontGenerator::run({required(arguments, "resources"), required(arguments, "caption-font"),
                            required(arguments, "caption-licence"),
                            required(arguments, "label-font"),
                            required(arguments, "label-licence")});
    } else if (command == "sounds") {
        SoundGenerator::run({required(arguments, "resources"), required(arguments, "scores")});
    } else {
        throw std::invalid_argument("unknown command " + command);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "aerilo_assetgen: " << error.what() << '\n';
        return 1;
    }
}
