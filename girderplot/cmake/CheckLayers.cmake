# Fails when a source of one girderplot folder includes a header of a folder
# above it. Run as
#   cmake -DROOT=<folder holding the layers> -DLAYERS=base,...,command -P CheckLayers.cmake
# LAYERS lists the folders bottom to top, separated by commas; an include that names a header of
# none of them (the libraries below girderplot, the standard library) is not
# looked at.
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "CheckLayers: ROOT and LAYERS are required")
endif()
string(REPLACE "," ";" LAYERS "${LAYERS}")

set(level 0)
foreach(layer ${LAYERS})
  if(NOT IS_DIRECTORY ${ROOT}/${layer})
    message(FATAL_ERROR "CheckLayers: ${ROOT}/${layer} is not a folder")
  endif()
  file(GLOB headers RELATIVE ${ROOT}/${layer} ${ROOT}/${layer}/*.h)
  foreach(header ${headers})
    set(level_of_${header} ${level})
    set(folder_of_${header} ${layer})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

set(upward)
set(level 0)
foreach(layer ${LAYERS})
  file(GLOB sources ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
      get_filename_component(name "${included}" NAME)
      if(DEFINED level_of_${name} AND level_of_${name} GREATER level)
        file(RELATIVE_PATH shown ${ROOT} ${source})
        list(APPEND upward "${shown} includes ${folder_of_${name}}/${name}")
      endif()
    endforeach()
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

if(upward)
  list(JOIN upward "\n  " text)
  message(FATAL_ERROR "a lower folder includes a higher one:\n  ${text}")
endif()
