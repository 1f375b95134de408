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
    set(module ${CMAKE_BINARY_DIR}/qmltypes/${folder})
    file(GLOB headers CONFIGURE_DEPENDS src/${folder}/*.h)
    foreach(header ${headers})
        file(STRINGS ${header} has_meta_object REGEX Q_OBJECT)
        if(has_meta_object)
            qt_wrap_cpp(mocs ${header} TARGET ${layer} OPTIONS --output-json)
        endif()
    endforeach()
    list(TRANSFORM mocs APPEND .json OUTPUT_VARIABLE descriptions)

    file(CONFIGURE OUTPUT ${module}/qmldir CONTENT "module ${uri}\ntypeinfo types.qmltypes\ndepends QtQuick\n")
    add_custom_command(OUTPUT ${module}/registration.cpp
        COMMAND Qt6::moc --collect-json -o ${module}/types.json ${descriptions}
        COMMAND Qt6::qmltyperegistrar --import-name ${uri} --major-version 1 --minor-version 0
                --generate-qmltypes ${module}/types.qmltypes -o ${module}/registration.cpp ${module}/types.json
        DEPENDS ${mocs})
    target_sources(${layer} PRIVATE ${mocs} ${module}/registration.cpp)
    target_include_directories(${layer} PRIVATE src/${folder})
    target_link_libraries(${layer} PRIVATE Qt6::QmlPrivate)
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
