# A precompiled header, with the libraries behind it, that layers are built on.
function(hexbound_prelude name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_include_directories(${name} PUBLIC src tools)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
        <optional> <random> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <nlohmann/json.hpp> ${arg_HEADERS})
endfunction()

# Every source below FOLDERS, but for the programs' main.cpp. Objects, not an archive, so that what only registers
# itself is linked too.
function(hexbound_layer name prelude)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT" "FOLDERS;LINKS")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/${prelude}.cpp)
    target_link_libraries(${name} PUBLIC ${prelude} ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${prelude})
endfunction()

# Registers a layer's QML_ELEMENT classes as a QML module, with the type information that qmllint reads.
function(hexbound_qml_types layer uri)
    string(REPLACE . / folder ${uri})
    set_target_properties(${layer} PROPERTIES AUTOMOC ON)
    target_include_directories(${layer} PRIVATE src/${folder})
    qt_add_qml_module(${layer} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT DEPENDENCIES QtQuick
                      OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qmltypes/${folder})
endfunction()

function(hexbound_program name main)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${main})
        return()
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM qt_prelude)
    add_dependencies(${name} assets)
    install(TARGETS ${name} OPTIONAL)
endfunction()
