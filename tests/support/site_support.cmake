# SPDX-License-Identifier: MIT
# The report web site for the tests that need it: TestSite starts the real kora-site.
target_sources(kora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/test_site.cpp)
target_compile_definitions(kora_test_support PRIVATE KORA_SITE_PROGRAM="$<TARGET_FILE:kora-site>")
add_dependencies(kora_test_support kora-site)
