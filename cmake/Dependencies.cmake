find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 openal vorbisfile libwebpdemux libwebp libcurl libcrypto)

if(TUMBLEYARD_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
