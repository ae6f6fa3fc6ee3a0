# Every third-party library comes from a Debian 12 package; nothing is downloaded.
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
find_package(box2d 2.4 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# Debian's version file of SDL2_image is broken: ask for no version.
find_package(SDL2_image CONFIG REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

if(PELLETWORKS_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PELLETWORKS_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
