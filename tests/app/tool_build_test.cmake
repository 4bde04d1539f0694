# Configures a fresh build that makes only the tool's target, as the README's run command
# does, and checks without compiling anything that building that target gives a program
# folder holding everything the tool runs with: the phrase files (copied when the build is
# configured) and the two converters (targets that the tool's target depends on, built
# into the program folder). The build system's own view of its targets comes from CMake's
# file API.
# Usage: cmake -DSOURCE_DIR=<source folder> -DBUILD_DIR=<scratch folder> -DGENERATOR=<name>
#              -DCOMPILER=<C++ compiler> -P tool_build_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${BUILD_DIR}")
file(WRITE "${BUILD_DIR}/.cmake/api/v1/query/codemodel-v2" "")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${COMPILER}"
        -DHLP_BUILD_TESTS=OFF -DHLP_BUILD_BENCHMARKS=OFF -DHLP_BUILD_FUZZERS=OFF
    RESULT_VARIABLE status
    OUTPUT_QUIET
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build could not be configured:\n${errors}")
endif()

set(failures "")

foreach(phrases vemlxFR.lan vemlxEN.lan)
    if(NOT EXISTS "${BUILD_DIR}/bin/${phrases}")
        string(APPEND failures "the program folder has no ${phrases}\n")
    endif()
endforeach()

# The targets of the build: name, id and the file that describes each.
set(reply "${BUILD_DIR}/.cmake/api/v1/reply")
file(GLOB index "${reply}/index-*.json")
file(READ "${index}" text)
string(JSON codemodelFile GET "${text}" reply codemodel-v2 jsonFile)
file(READ "${reply}/${codemodelFile}" text)
string(JSON targets GET "${text}" configurations 0 targets)
string(JSON count LENGTH "${targets}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${targets}" ${i} name)
    string(JSON id GET "${targets}" ${i} id)
    string(JSON file GET "${targets}" ${i} jsonFile)
    set("file_of_${name}" "${file}")
    set("name_of_${id}" "${name}")
endforeach()

# Every target that building the tool's target builds first, through its link libraries or
# its other dependencies.
set(built hlpgen)
set(pending hlpgen)
while(pending)
    list(POP_FRONT pending target)
    file(READ "${reply}/${file_of_${target}}" text)
    string(JSON dependencies ERROR_VARIABLE none GET "${text}" dependencies)
    if(none)
        continue()
    endif()
    string(JSON count LENGTH "${dependencies}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON id GET "${dependencies}" ${i} id)
        set(name "${name_of_${id}}")
        if(NOT name IN_LIST built)
            list(APPEND built "${name}")
            list(APPEND pending "${name}")
        endif()
    endforeach()
endwhile()

foreach(program hlpgen bmp2png base64)
    if(NOT program IN_LIST built)
        string(APPEND failures "building hlpgen does not build ${program}\n")
        continue()
    endif()
    file(READ "${reply}/${file_of_${program}}" text)
    string(JSON artifact GET "${text}" artifacts 0 path)
    if(NOT artifact STREQUAL "bin/${program}")
        string(APPEND failures "${program} is built as ${artifact}, not into the program folder\n")
    endif()
endforeach()

file(REMOVE_RECURSE "${BUILD_DIR}")
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
