find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Unibreak REQUIRED IMPORTED_TARGET libunibreak)
# SDL passes on feature macros that it does not need, and they would void the precompiled headers.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(LANTERNFALL_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/lxgw-wenkai lxgw-wenkai TTF REQUIRED)
