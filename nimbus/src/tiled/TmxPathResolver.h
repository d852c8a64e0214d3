#pragma once

#include "TmxAttributes.h"
#include "TmxReadCache.h"
#include "nimbus/tiled/TmxFileSource.h"

#include <string>

namespace nimbus {

// Finds a file (tileset, template, image) named relative to the file that
// names it: inside the resources root and existing, or a logged error naming
// `owner`. A path once found is remembered, so the file service checks it
// once however many maps name it.
class TmxPathResolver {
public:
    TmxPathResolver(const TmxFileSource& files, TmxReadCache& cache)
        : files_(files), cache_(cache) {}

    // Empty after a logged error. `what` names the reference in errors.
    std::string resolve(const TmxAttributes& owner, const std::string& path,
                        const std::string& file, const char* what) const;

    const TmxFileSource& files() const { return files_; }
    TmxReadCache& cache() const { return cache_; }

private:
    const TmxFileSource& files_;
    TmxReadCache& cache_;
};

} // namespace nimbus
