find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 fontconfig pugixml fmt
                  libcrypto libcurl)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# What only the engine's .cpp files may include.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM box2d::box2d nlohmann_json::nlohmann_json
                      "${RECAST_LIBRARY}" "${DETOUR_LIBRARY}" Threads::Threads)
