# The programs find everything in ../share/hexbound. In a build folder that links back to the sources, so that views,
# content and art can be edited without building.
set(asset_root ${CMAKE_BINARY_DIR}/share/hexbound)
file(MAKE_DIRECTORY ${asset_root}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/art ${asset_root}/art SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${asset_root}/content SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src ${asset_root}/qml SYMBOLIC)

foreach(font lato/Lato-Black lato/Lato-Bold vollkorn/Vollkorn-Black)
    file(COPY /usr/share/fonts/truetype/${font}.ttf DESTINATION ${asset_root}/fonts)
endforeach()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(asset_tools ${CMAKE_SOURCE_DIR}/tools/assets)

add_custom_command(OUTPUT glyphs.stamp
    COMMAND Python3::Interpreter ${asset_tools}/extract_glyphs.py ${CMAKE_BINARY_DIR}/npm ${asset_root}/glyphs
    COMMAND ${CMAKE_COMMAND} -E touch glyphs.stamp
    DEPENDS ${asset_tools}/extract_glyphs.py ${asset_tools}/package-lock.json
    COMMENT "Extracting the icons")

file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS audio/* ${asset_tools}/sound/*.py)
add_custom_command(OUTPUT audio.stamp
    COMMAND Python3::Interpreter -B ${asset_tools}/render_audio.py ${CMAKE_SOURCE_DIR}/audio ${asset_root}/audio
    COMMAND ${CMAKE_COMMAND} -E touch audio.stamp
    DEPENDS ${audio_sources} ${asset_tools}/render_audio.py
    COMMENT "Rendering the sounds and the music")

add_custom_target(assets DEPENDS glyphs.stamp audio.stamp)

install(DIRECTORY art content ${asset_root}/audio ${asset_root}/fonts ${asset_root}/glyphs DESTINATION share/hexbound)
install(DIRECTORY src/ DESTINATION share/hexbound/qml FILES_MATCHING PATTERN *.qml PATTERN *.js PATTERN qmldir)
install(FILES packaging/hexbound.desktop DESTINATION share/applications)
install(FILES art/ui/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hexbound.svg)
