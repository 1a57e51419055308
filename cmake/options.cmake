# The two builds: Release is what ships; Checked is what the tests run, and traps on any fault it can see.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

string(COMPARE EQUAL "${CMAKE_BUILD_TYPE}" Checked NIMBREL_CHECKED)
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_CHECKED "-O1")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS")

# What our own code is compiled with, and the libraries we depend on are not.
add_library(options INTERFACE)
target_include_directories(options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(options INTERFACE
    UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00
    NIMBREL_CHECKED=$<BOOL:${NIMBREL_CHECKED}>)
set(flags
    -Wall -Wextra -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers  # tables leave out the fields they do not need
    -Wno-c23-extensions              # #embed
    -Wno-deprecated-declarations     # the library's own stable_sort would set it off
    -fms-extensions                  # __try
    -fno-strict-aliasing             # value areas and host pixels are viewed as several types
    -fno-math-errno
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    --embed-dir=${PROJECT_BINARY_DIR}/embedded)
if(NIMBREL_CHECKED)
    list(APPEND flags -fsanitize=undefined,float-cast-overflow -fsanitize-trap=all)
else()
    target_link_options(options INTERFACE -s)
endif()
target_compile_options(options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${flags}>")
