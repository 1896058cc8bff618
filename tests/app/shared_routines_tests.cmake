# SPDX-License-Identifier: MIT
kora_add_test(tst_shared_routines SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shared_routines.cpp
    LIBS kora_app DB)
