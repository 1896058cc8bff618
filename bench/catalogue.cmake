# SPDX-License-Identifier: MIT
# The quick-search condition on the full-size catalogue; the catalogue is loaded into the
# benchmark's database once and reused by later runs.
add_executable(bench_quick_search bench_quick_search.cpp)
target_compile_definitions(bench_quick_search PRIVATE
    KORA_SERVER_SCRIPT_PATH="${CMAKE_SOURCE_DIR}/server/db")
target_link_libraries(bench_quick_search PRIVATE kora_platform kora_test_support)
