# A target is made of all the sources in its folders, so a new file needs no line in any list.

# Sets `result` to the sources under the given folders, leaving out a program's main.cpp.
function(collect_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS ... [USES ...] [HIDES ...] [PRECOMPILE ...])
# USES are passed on to the layer's users; HIDES are its own business.
function(add_layer name)
  cmake_parse_arguments(layer "" "" "FOLDERS;USES;HIDES;PRECOMPILE" ${ARGN})
  collect_sources(sources ${layer_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
  if(layer_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${layer_PRECOMPILE})
  endif()
endfunction()

# add_program(name main.cpp library...)
function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# add_schemas(name file.proto...) compiles schemas of the current folder into a library. The code is
# generated into the build tree and included as "<folder>/File.pb.h", free of our warnings.
function(add_schemas name)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(generated ${PROJECT_BINARY_DIR}/generated)
  set(output ${generated}/${folder})
  file(MAKE_DIRECTORY ${output})
  list(TRANSFORM ARGN REPLACE "(.*)\\.proto" "${output}/\\1.pb.cc" OUTPUT_VARIABLE sources)
  list(TRANSFORM ARGN REPLACE "(.*)\\.proto" "${output}/\\1.pb.h" OUTPUT_VARIABLE headers)
  add_custom_command(
    OUTPUT ${sources} ${headers}
    COMMAND protobuf::protoc --cpp_out=${output} -I. -I${PROJECT_SOURCE_DIR}/src/protocol ${ARGN}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${ARGN}
    COMMENT "Generating the ${name} messages")
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE -w)
  target_include_directories(${name} SYSTEM PUBLIC ${generated} ${output})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
endfunction()

set(STANDARD_HEADERS <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory>
    <optional> <set> <string> <unordered_map> <vector> <fmt/format.h>)
