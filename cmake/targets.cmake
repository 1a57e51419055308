# How a folder becomes a library or a test program, and how files are embedded.

# The checked build is the one rebuilt all day, so it precompiles the system's headers. The release
# build does not, which keeps every file honest about what it includes.
function(nimbrel_precompiled_headers target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE options)
    target_precompile_headers(${target} PRIVATE
        <windows.h> <algorithm> <array> <cmath> <functional> <map> <memory> <mutex> <optional> <span>
        <string> <unordered_map> <vector> ${ARGN})
endfunction()

if(NIMBREL_CHECKED)
    nimbrel_precompiled_headers(system_headers)
endif()

# nimbrel_library(NAME [EXCLUDE regex] [USES library...]): every source below the current folder.
function(nimbrel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC options ${arg_USES})
    if(NIMBREL_CHECKED)
        target_precompile_headers(${name} REUSE_FROM system_headers)
    endif()
endfunction()

# nimbrel_tests(library...): the current folder of tests/ as the program FOLDER_tests.exe.
function(nimbrel_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE test_support ${ARGN})
    target_precompile_headers(${folder}_tests REUSE_FROM test_headers)
    add_dependencies(tests ${folder}_tests)
endfunction()

# nimbrel_embed(TARGET FOLDER PATTERN SUFFIX command...): converts each file of the source FOLDER
# that matches PATTERN, so that TARGET's sources can `#embed "FOLDER/name.SUFFIX"`. The command
# names its input <IN> and its output <OUT>.
function(nimbrel_embed target folder pattern suffix)
    file(GLOB inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/${pattern})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/embedded/${folder})
    foreach(input IN LISTS inputs)
        cmake_path(GET input STEM LAST_ONLY name)
        set(output ${PROJECT_BINARY_DIR}/embedded/${folder}/${name}.${suffix})
        list(TRANSFORM ARGN REPLACE <IN> ${input} OUTPUT_VARIABLE command)
        list(TRANSFORM command REPLACE <OUT> ${output})
        add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${input} VERBATIM)
        target_sources(${target} PRIVATE ${output})
    endforeach()
endfunction()

# nimbrel_artwork(TARGET FOLDER): `#embed "art/FOLDER/name.png"` for each art/FOLDER/name.svg.
function(nimbrel_artwork target folder)
    nimbrel_embed(${target} art/${folder} *.svg png rsvg-convert --output <OUT> <IN>)
endfunction()
