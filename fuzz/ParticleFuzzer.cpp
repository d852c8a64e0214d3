// A particle file, made into a particle system that runs for a few frames.

#include "FuzzSupport.h"
#include "nimbus/io/PlistReader.h"
#include "nimbus/scene/ParticleSystem.h"

namespace {

std::string root() {
    return AERILO_FUZZ_PARTICLE_FIXTURES "/";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    aerilo::fuzz::silenceLog();
    aerilo::fuzz::startDirector(root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<nimbus::ValueMap> dictionary =
        nimbus::PlistReader::readString(aerilo::fuzz::textOf(data, size), "fuzz.plist");
    if (!dictionary) {
        return 0;
    }
    nimbus::ParticleSystem* system =
        nimbus::ParticleSystem::createWithDictionary(*dictionary, root() + "fuzz.plist");
    aerilo::fuzz::showFor(system, 4, 0.25f);
    return 0;
}
