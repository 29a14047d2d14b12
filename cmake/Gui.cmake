# wxWidgets for the folders that show windows. FindwxWidgets hands back
# variables only, so they are wrapped in one INTERFACE target, boxgirder_wx,
# that a window folder links; model folders never see a wx header or flag.
if(TARGET boxgirder_wx)
  return()
endif()
find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl aui ribbon propgrid html core base)
add_library(boxgirder_wx INTERFACE)
target_include_directories(boxgirder_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(boxgirder_wx INTERFACE ${wxWidgets_DEFINITIONS})
if(wxWidgets_DEFINITIONS_DEBUG)
  target_compile_definitions(boxgirder_wx INTERFACE $<$<CONFIG:Debug>:${wxWidgets_DEFINITIONS_DEBUG}>)
endif()
# The remaining flags of wx-config (-pthread and the like).
separate_arguments(BOXGIRDER_WX_FLAGS UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
target_compile_options(boxgirder_wx INTERFACE ${BOXGIRDER_WX_FLAGS})
target_link_libraries(boxgirder_wx INTERFACE ${wxWidgets_LIBRARIES})
# The one bridge between the platform's types and the toolkit (header-only:
# text conversion, dialog units), seen by window folders only.
target_include_directories(boxgirder_wx INTERFACE ${PROJECT_SOURCE_DIR}/platform/wx)
