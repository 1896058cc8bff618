# SPDX-License-Identifier: MIT
# The .xlsx check reads the workbook back with its own small ZIP reader on top of zlib.
find_package(ZLIB REQUIRED)
kora_add_test(tst_grid_export SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_grid_export.cpp
    LIBS kora_platform_gui Qt6::Xml ZLIB::ZLIB)
kora_add_test(tst_print_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_print_lines.cpp
    LIBS kora_platform_gui)
