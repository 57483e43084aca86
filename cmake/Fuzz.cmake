# Needs clang 16 or later, for the C++20 that the code uses. Every library is built with coverage for libFuzzer and with
# the address and undefined-behaviour checkers; only the fuzz programs link libFuzzer itself. The code's warnings are
# tuned for g++, so clang's stay warnings here.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -Wno-unknown-warning-option -Wno-error)
add_link_options(-fsanitize=address,undefined)
