# One folder is one target. Its sources are all the files below it, apart from main.cpp, tests/ and
# the folders that have a CMakeLists.txt of their own.

set(SUITE_BIN_DIR ${PROJECT_BINARY_DIR}/bin)

# Everything in build/bin, without the tests and benchmarks.
add_custom_target(shipped)

function(suite_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB list_file CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        if(list_file)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

function(_suite_files out)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    file(GLOB_RECURSE list_files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(FILTER list_files INCLUDE REGEX "/")
    list(TRANSFORM list_files REPLACE "CMakeLists.txt$" "")
    foreach(folder IN LISTS list_files ITEMS tests/)
        list(FILTER files EXCLUDE REGEX "^${folder}")
    endforeach()
    list(REMOVE_ITEM files main.cpp)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Links the folder's .qrc files, and its zh_CN.ts as :/i18n/<target>.qm, into every program that uses the
# library. They stay outside the archive, from which the linker would drop them.
function(_suite_resources target)
    _suite_files(collections *.qrc)
    _suite_files(catalogue zh_CN.ts)
    if(catalogue)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/${target}.qm)
        add_custom_command(OUTPUT ${qm} DEPENDS zh_CN.ts
                           COMMAND Qt5::lrelease -silent ${CMAKE_CURRENT_SOURCE_DIR}/zh_CN.ts -qm ${qm})
        file(CONFIGURE OUTPUT ${target}_i18n.qrc
             CONTENT "<RCC><qresource prefix=\"/i18n\"><file>${target}.qm</file></qresource></RCC>\n")
        list(APPEND collections ${CMAKE_CURRENT_BINARY_DIR}/${target}_i18n.qrc)
    endif()
    if(collections)
        qt5_add_resources(generated ${collections})
        add_library(${target}_resources OBJECT ${generated})
        target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_resources>)
    endif()
endfunction()

# suite_library(NAME [QT] [SHARED] [USES libraries...])
# A SHARED library is shipped and exports only what its header marks.
function(suite_library target)
    cmake_parse_arguments(ARG "QT;SHARED" "" "USES" ${ARGN})
    _suite_files(sources *.cpp *.h *.ui)
    if(ARG_SHARED)
        add_library(${target} SHARED ${sources})
        set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SUITE_BIN_DIR}
                              CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
        target_link_options(${target} PRIVATE LINKER:--exclude-libs,ALL LINKER:--no-undefined)
        target_link_libraries(${target} PRIVATE ${ARG_USES})
        add_dependencies(shipped ${target})
    else()
        add_library(${target} STATIC ${sources})
        target_link_libraries(${target} PUBLIC ${ARG_USES})
    endif()
    if(ARG_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
        # moc and uic run again only when a file they have seen changes, and would miss a new one.
        if(NOT "${sources}" STREQUAL "${${target}_SEEN_SOURCES}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
            set(${target}_SEEN_SOURCES "${sources}" CACHE INTERNAL "")
        endif()
        # Ninja does not know that uic rewrites the form headers, and would compile a changed form one build late.
        set(forms ${sources})
        list(FILTER forms INCLUDE REGEX "\\.ui$")
        list(TRANSFORM forms PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${forms})
        _suite_resources(${target})
    endif()
endfunction()

# suite_program(NAME USES libraries...): the folder's main.cpp, shipped.
function(suite_program target)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(${target} main.cpp)
    target_link_libraries(${target} PRIVATE ${ARG_USES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_BIN_DIR})
    add_dependencies(shipped ${target})
endfunction()

# What a test program ends with where every case that ran skipped itself (testkit::runAllTests).
set(SUITE_SKIPPED_EXIT 77)

# suite_test(NAME [QT] [USES libraries...] [NEEDS targets that it loads or starts...])
# Builds tests/*.cpp as build/tests/NAME_test; CTest runs each case in a process of its own, as the test NAME.CASE
# (cmake/TestCases.cmake).
function(suite_test name)
    cmake_parse_arguments(ARG "QT" "" "USES;NEEDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS tests/*.cpp tests/*.h)
    set(target ${name}_test)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_USES} $<IF:$<BOOL:${ARG_QT}>,testkit_qt_main,testkit_main>)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(ARG_NEEDS)
        add_dependencies(${target} ${ARG_NEEDS})
    endif()
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
         "set(program [==[$<TARGET_FILE:${target}>]==])
set(prefix [==[${name}.]==])
set(cases [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake]==])
set(working [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(skipped_exit ${SUITE_SKIPPED_EXIT})
include([==[${PROJECT_SOURCE_DIR}/cmake/TestCases.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# suite_benchmark(GROUP [USES libraries...] [NEEDS targets...]): the folder's sources as build/benchmarks/GROUP.
function(suite_benchmark group)
    cmake_parse_arguments(ARG "" "" "USES;NEEDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    set(target ${group}_bench)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_USES} benchkit)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${group}
                          RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
    if(ARG_NEEDS)
        add_dependencies(${target} ${ARG_NEEDS})
    endif()
endfunction()
