# One libFuzzer program for each file of tools/fuzz: `cmake --build build --target fuzz-wire`. They see into the code
# only when it is built with -DHEXBOUND_SANITIZERS=address,undefined,fuzzer-no-link.
file(GLOB fuzz_sources CONFIGURE_DEPENDS tools/fuzz/*.cpp)
foreach(source ${fuzz_sources})
    cmake_path(GET source STEM name)
    add_executable(fuzz-${name} EXCLUDE_FROM_ALL ${source})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz-${name} PRIVATE ${server_layers} engine)
    hexbound_use_prelude(fuzz-${name} qt_prelude)
    # Mark-up checks the pictures that it names, among them the icons that the build extracts.
    add_dependencies(fuzz-${name} assets)
endforeach()
