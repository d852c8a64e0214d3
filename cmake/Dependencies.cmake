# Third-party libraries, all from Debian packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Prefer the JDK that provides the `javac` on PATH, so headers, libjvm and the
# compiler agree.
if(NOT DEFINED ENV{JAVA_HOME})
    find_program(AERILO_JAVAC javac REQUIRED)
    file(REAL_PATH "${AERILO_JAVAC}" javac_real)
    cmake_path(GET javac_real PARENT_PATH java_bin)
    cmake_path(GET java_bin PARENT_PATH java_home)
    set(JAVA_HOME "${java_home}")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java REQUIRED COMPONENTS Development)

# Chipmunk2D ships neither a CMake package nor a pkg-config file on Debian.
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(chipmunk::chipmunk UNKNOWN IMPORTED)
set_target_properties(chipmunk::chipmunk PROPERTIES
    IMPORTED_LOCATION "${CHIPMUNK_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CHIPMUNK_INCLUDE_DIR}")

# libmp3lame has no pkg-config file either.
find_path(LAME_INCLUDE_DIR lame/lame.h REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)
add_library(lame::mp3lame UNKNOWN IMPORTED)
set_target_properties(lame::mp3lame PROPERTIES
    IMPORTED_LOCATION "${LAME_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LAME_INCLUDE_DIR}")

# The JDK's headers and libjvm, for the bridge and the embedded JVM.
add_library(jni::jni INTERFACE IMPORTED)
set_target_properties(jni::jni PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES "${JAVA_JVM_LIBRARY}")
