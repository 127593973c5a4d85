# One call per library, program, test program and benchmark.
#
#   vx_add_library(NAME [SHARED|STATIC] SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
#   vx_add_program(NAME SOURCES ... [LIBS ...])
#   vx_add_test(NAME SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s])
#   vx_add_benchmark(NAME SOURCES ... [LIBS ...])
#
# A shared library gets an export header <name>_export.h with the macro <NAME>_EXPORT.
# Static libraries are position independent so that they can be linked into the main library.

function(vx_common_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    if(VX_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
endfunction()

function(vx_add_library name)
    cmake_parse_arguments(ARG "SHARED;STATIC" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED ${ARG_SOURCES})
        string(TOUPPER ${name} upper)
        generate_export_header(${name}
            BASE_NAME ${upper}
            EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${name}_export.h)
        target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>)
        if(NOT VX_SANITIZE)
            target_link_options(${name} PRIVATE -Wl,--no-undefined)
        endif()
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    vx_common_options(${name})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

function(vx_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    vx_common_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

function(vx_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    vx_common_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vx_testmain GTest::gtest GTest::gmock)
    set_property(GLOBAL APPEND PROPERTY VX_TEST_TARGETS ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set(labels)
    if(ARG_LABELS)
        set(labels LABELS "${ARG_LABELS}")
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        PROPERTIES ${labels} TIMEOUT ${ARG_TIMEOUT}
                   ENVIRONMENT VX_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data
        DISCOVERY_TIMEOUT 60)
endfunction()

# Test programs reuse the test main's precompiled header; called once every test is known.
function(vx_share_test_pch)
    get_property(targets GLOBAL PROPERTY VX_TEST_TARGETS)
    foreach(target IN LISTS targets)
        target_precompile_headers(${target} REUSE_FROM vx_testmain)
    endforeach()
endfunction()

function(vx_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${ARG_SOURCES})
    vx_common_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
