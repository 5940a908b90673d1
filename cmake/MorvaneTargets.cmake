# Shared build settings: every target links morvane_options.
add_library(morvane_options INTERFACE)
target_compile_options(morvane_options INTERFACE
    -Wall -Wextra -pedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow
    $<$<BOOL:${MORVANE_WERROR}>:-Werror>)
target_compile_definitions(morvane_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS
    MORVANE_VERSION="${PROJECT_VERSION}")
target_include_directories(morvane_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# One layer = one folder of src/ = one static library named morvane_<layer>.
# Sources are picked up from the folder (and its subfolders), so adding a file
# needs no edit here; dependencies are the layers and libraries it may use.
function(morvane_layer layer)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    # A layer's main.cpp is an executable of its own.
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(morvane_${layer} STATIC ${sources})
        target_link_libraries(morvane_${layer} PUBLIC morvane_options ${ARG_DEPENDS})
    else()
        add_library(morvane_${layer} INTERFACE)
        target_link_libraries(morvane_${layer} INTERFACE morvane_options ${ARG_DEPENDS})
    endif()
endfunction()

# Every tests/<layer>/Test*.cpp becomes one test executable linked with its layer.
function(morvane_layer_tests layer)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Test*.cpp)
    file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
    foreach(source ${test_sources})
        get_filename_component(name ${source} NAME_WE)
        set(target ${layer}_${name})
        add_executable(${target} ${source} ${support_sources})
        target_link_libraries(${target} PRIVATE morvane_${layer} morvane_test_shared Qt6::Test ${ARG_DEPENDS})
        target_compile_definitions(${target} PRIVATE
            MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            MORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
        add_test(NAME ${target} COMMAND ${target})
        # Each test keeps its journals and history apart from the user's and the others'.
        set_tests_properties(${target} PROPERTIES LABELS ${layer}
            ENVIRONMENT "${MORVANE_TEST_ENVIRONMENT};XDG_STATE_HOME=${PROJECT_BINARY_DIR}/tests/state/${target}")
    endforeach()
endfunction()
