# zlib, libpng, glad and GoogleTest, all from Debian's packages. ./run installs and downloads them.
set(NIMBREL_PYTHON /usr/bin/python3 -B)
set(NIMBREL_LIBPNG_SOURCE ${PROJECT_SOURCE_DIR}/build/libpng CACHE PATH "libpng's source tree")
set(NIMBREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

set(AWK OFF CACHE STRING "")
set(PNG_SHARED OFF CACHE BOOL "")
set(PNG_TESTS OFF CACHE BOOL "")
set(PNG_EXECUTABLES OFF CACHE BOOL "")
set(SKIP_INSTALL_ALL ON)
add_subdirectory(${NIMBREL_LIBPNG_SOURCE} libpng EXCLUDE_FROM_ALL)
add_library(libpng INTERFACE)
target_include_directories(libpng SYSTEM INTERFACE ${NIMBREL_LIBPNG_SOURCE} ${PROJECT_BINARY_DIR}/libpng)
target_link_libraries(libpng INTERFACE png_static ZLIB::ZLIB)

set(gl_extensions
    GL_ARB_framebuffer_object GL_ARB_pixel_buffer_object GL_ARB_texture_float GL_ARB_vertex_buffer_object
    GL_EXT_abgr GL_EXT_framebuffer_object GL_EXT_gpu_shader4 GL_EXT_texture_compression_s3tc
    GL_EXT_texture_filter_anisotropic)
list(JOIN gl_extensions , gl_extensions)
set(glad ${PROJECT_BINARY_DIR}/glad)
add_custom_command(
    OUTPUT ${glad}/src/gl.c ${glad}/include/glad/gl.h
    COMMAND ${NIMBREL_PYTHON} -m glad --quiet --reproducible --out-path ${glad}
            --api gl:compatibility=2.1 --extensions ${gl_extensions} c --loader
    COMMENT "Generating the OpenGL loader")
add_library(glad STATIC ${glad}/src/gl.c ${glad}/include/glad/gl.h)
target_include_directories(glad SYSTEM PUBLIC ${glad}/include)
target_link_libraries(glad PUBLIC opengl32)

if(NIMBREL_CHECKED)
    set(INSTALL_GTEST OFF CACHE BOOL "")
    add_subdirectory(${NIMBREL_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
