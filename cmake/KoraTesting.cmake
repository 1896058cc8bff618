# SPDX-License-Identifier: MIT
# Every test is registered here: offscreen widgets, its own HOME, and the private server when it asks.
set(KORA_TEST_STATE "${CMAKE_BINARY_DIR}/test-state" CACHE PATH "State folder of the tests' private server")

add_test(NAME server_start COMMAND ${CMAKE_SOURCE_DIR}/server/db start ${KORA_TEST_STATE})
set_tests_properties(server_start PROPERTIES FIXTURES_SETUP kora_server TIMEOUT 120)
add_test(NAME server_stop COMMAND ${CMAKE_SOURCE_DIR}/server/db stop ${KORA_TEST_STATE})
set_tests_properties(server_stop PROPERTIES FIXTURES_CLEANUP kora_server TIMEOUT 120)

# kora_add_test(<name> SOURCES <files...> [LIBS <targets...>] [DB])
function(kora_add_test name)
    cmake_parse_arguments(T "DB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE kora_test_support Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
    file(MAKE_DIRECTORY "${home}")
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CACHE_HOME=${home}/.cache;XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;QTWEBENGINE_DISABLE_SANDBOX=1;KORA_TEST_STATE=${KORA_TEST_STATE};KORA_SERVER_SCRIPT=${CMAKE_SOURCE_DIR}/server/db;KORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};KORA_TEST_NAME=${name}")
    if(T_DB)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED kora_server)
    endif()
endfunction()
