include(GNUInstallDirs)

# add_program(NAME LINKS library... [SOURCES file...])
#
# Builds bin/NAME from NAME/main.cpp. The further SOURCES, named relative to NAME/, form the
# library NAME_core, which the tests link too.
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "LINKS;SOURCES")

  add_executable(${name} ${name}/main.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY suite_programs ${name})
  install(TARGETS ${name})

  if(program_SOURCES)
    list(TRANSFORM program_SOURCES PREPEND ${name}/)
    add_library(${name}_core STATIC ${program_SOURCES})
    target_link_libraries(${name}_core PUBLIC ${program_LINKS})
    target_link_libraries(${name} PRIVATE ${name}_core)
  else()
    target_link_libraries(${name} PRIVATE ${program_LINKS})
  endif()
endfunction()
