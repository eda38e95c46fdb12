# include_floor(target ALLOWED folder...): the build of `target` stops when a source or header of
# its folder (sub-folders included) includes a project header from a folder not in ALLOWED: a
# folder includes only from the folders below it. The check runs again whenever one of its files
# changes.
function(include_floor target)
  cmake_parse_arguments(F "" "" "ALLOWED" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_include_floor.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DALLOWED=${F_ALLOWED}" -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking that ${target} includes nothing above its floor"
    VERBATIM)
  add_custom_target(${target}_include_floor DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_floor)
endfunction()
