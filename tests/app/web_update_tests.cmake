# SPDX-License-Identifier: MIT
kora_add_test(tst_web_update SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_web_update.cpp
    LIBS kora_update_gui)
target_compile_definitions(tst_web_update PRIVATE KORA_PAKET="$<TARGET_FILE:kora-paket>")
add_dependencies(tst_web_update kora-paket)
