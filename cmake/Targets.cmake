# A precompiled header, with the libraries behind it, that layers are built on. It is made by hand and from no file,
# because CMake's own would hold the path of the work tree, and then no two trees could share their ccache entries.
function(hexbound_prelude name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_LINKS})

    set(headers algorithm array chrono cmath coroutine deque filesystem functional map memory numeric optional random
                set span string unordered_map unordered_set variant vector fmt/format.h nlohmann/json.hpp ${arg_HEADERS})
    list(TRANSFORM headers PREPEND --include=)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    get_directory_property(options COMPILE_OPTIONS)
    list(APPEND options $<TARGET_PROPERTY:${name},INTERFACE_COMPILE_OPTIONS>)
    set(defines $<TARGET_PROPERTY:${name},INTERFACE_COMPILE_DEFINITIONS>)
    set(folders $<FILTER:$<TARGET_PROPERTY:${name},INTERFACE_INCLUDE_DIRECTORIES>,EXCLUDE,^/usr/include$>)
    set(output ${CMAKE_BINARY_DIR}/${name})
    # An upgraded system header keeps its old date, so only the package database shows that it has changed.
    file(GLOB packages /var/lib/dpkg/status)
    add_custom_command(OUTPUT ${output}.pch DEPFILE ${output}.d WORKING_DIRECTORY / COMMAND_EXPAND_LISTS VERBATIM
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} ${flags} ${options}
                "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>" "$<$<BOOL:${folders}>:-isystem$<JOIN:${folders},;-isystem>>"
                -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d ${headers}
                -x c++-header /dev/null -o ${output}.pch
        DEPENDS ${packages})
    add_custom_target(${name}_pch DEPENDS ${output}.pch)
endfunction()

function(hexbound_use_prelude target prelude)
    set(pch ${CMAKE_BINARY_DIR}/${prelude}.pch)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
    add_dependencies(${target} ${prelude}_pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
    target_include_directories(${target} PRIVATE src tools)
    target_link_libraries(${target} PRIVATE ${prelude})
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
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    hexbound_use_prelude(${name} ${prelude})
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

    file(GLOB qt_types ${Qt6_DIR}/../../metatypes/qt6core_*.json ${Qt6_DIR}/../../metatypes/qt6quick_*.json)
    list(JOIN qt_types , qt_types)

    file(CONFIGURE OUTPUT ${module}/qmldir CONTENT "module ${uri}\ntypeinfo types.qmltypes\ndepends QtQuick\n")
    add_custom_command(OUTPUT ${module}/registration.cpp
        COMMAND Qt6::moc --collect-json -o ${module}/types.json ${descriptions}
        COMMAND Qt6::qmltyperegistrar --import-name ${uri} --major-version 1 --minor-version 0 --foreign-types ${qt_types}
                --generate-qmltypes ${module}/types.qmltypes -o ${module}/registration.cpp ${module}/types.json
        DEPENDS ${mocs})
    target_sources(${layer} PRIVATE ${mocs} ${module}/registration.cpp)
    target_include_directories(${layer} PRIVATE src/${folder})
    target_link_libraries(${layer} PRIVATE Qt6::QmlPrivate)
endfunction()

function(hexbound_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    hexbound_use_prelude(${name} qt_prelude)
    add_dependencies(${name} assets)
    install(TARGETS ${name} OPTIONAL)
endfunction()
