# Lays the game's resources out in <build>/assets: pictures rendered from SVG, the rest copied.

set(source_root ${PROJECT_SOURCE_DIR}/assets)
set(LANTERNFALL_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${source_root} ${source_root}/*)
set(stylesheet "")
set(rsvg_options "")
if(EXISTS ${source_root}/Art/ink.css)
  set(stylesheet ${source_root}/Art/ink.css)
  set(rsvg_options --stylesheet ${stylesheet})
endif()

set(outputs "")
set(pictures "")
foreach(asset IN LISTS assets)
  set(input ${source_root}/${asset})
  if(asset MATCHES "^(Art/.*)\\.svg$")
    set(output ${LANTERNFALL_ASSET_DIR}/${CMAKE_MATCH_1}.png)
    add_custom_command(OUTPUT ${output} DEPENDS ${input} ${stylesheet} VERBATIM
                       COMMAND ${RSVG_CONVERT} ${rsvg_options} --output ${output} ${input})
    list(APPEND pictures ${input})
  elseif(NOT asset MATCHES "^Art/")
    set(output ${LANTERNFALL_ASSET_DIR}/${asset})
    add_custom_command(OUTPUT ${output} DEPENDS ${input} VERBATIM COMMAND ${CMAKE_COMMAND} -E copy ${input} ${output})
  else()
    continue()
  endif()
  list(APPEND outputs ${output})
endforeach()

set(index ${LANTERNFALL_ASSET_DIR}/Art/index.txt)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pictures.txt CONTENT "${pictures}")
add_custom_command(
  OUTPUT ${index} VERBATIM
  DEPENDS ${pictures} ${PROJECT_BINARY_DIR}/pictures.txt ${CMAKE_CURRENT_LIST_DIR}/IndexArt.cmake
  COMMAND ${CMAKE_COMMAND} -DROOT=${source_root} -DOUTPUT=${index} -P ${CMAKE_CURRENT_LIST_DIR}/IndexArt.cmake)

set(font ${LANTERNFALL_ASSET_DIR}/Fonts/Main.ttf)
add_custom_command(OUTPUT ${font} DEPENDS ${LANTERNFALL_FONT} VERBATIM
                   COMMAND ${CMAKE_COMMAND} -E copy ${LANTERNFALL_FONT} ${font})

# A resource whose source is gone must not linger and hide that something still names it.
file(GLOB_RECURSE stale ${LANTERNFALL_ASSET_DIR}/*)
list(REMOVE_ITEM stale ${outputs} ${index} ${font})
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(assets ALL DEPENDS ${outputs} ${index} ${font})
