# SPDX-License-Identifier: MIT
# Grid export (HTML, text, Excel, XML) and the plain line printer.
target_sources(kora_platform_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/grid_export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/print_lines.cpp)
pkg_check_modules(XLSX REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(kora_platform_gui PRIVATE PkgConfig::XLSX)
