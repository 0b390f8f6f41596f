# Makes a library that holds nothing but a precompiled header, for other targets to reuse.
function(marrowgate_header_set name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// A target needs a source file.\n")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

set(MARROWGATE_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <sstream>
    <string> <string_view> <unordered_map> <variant> <vector> <nlohmann/json.hpp>)
marrowgate_header_set(common_headers HEADERS ${MARROWGATE_COMMON_HEADERS})

# Lists the sources under `folder`, less the programs' main files and those that match EXCLUDE.
function(marrowgate_sources result folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|[/_])main\\.cpp$")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library mg_<name> of one folder. HOT keeps it optimised in development builds.
function(marrowgate_library name)
    cmake_parse_arguments(ARG "HOT" "FOLDER;EXCLUDE;HEADERS" "LINKS;PRIVATE_LINKS" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    if(NOT ARG_HEADERS)
        set(ARG_HEADERS common_headers)
    endif()
    marrowgate_sources(sources ${ARG_FOLDER} EXCLUDE ${ARG_EXCLUDE})
    add_library(mg_${name} STATIC ${sources})
    target_include_directories(mg_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mg_${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    if(ARG_HOT)
        target_compile_options(mg_${name} PRIVATE $<$<CONFIG:Dev>:-O2 -U_GLIBCXX_ASSERTIONS>)
    else()
        target_precompile_headers(mg_${name} REUSE_FROM ${ARG_HEADERS})
    endif()
endfunction()

function(marrowgate_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
