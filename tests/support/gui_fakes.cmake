# SPDX-License-Identifier: MIT
# Fakes of the shell's services: the save dialog and the desktop (mail program, browser).
target_sources(kora_test_support_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/fake_file_dialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fake_desktop.cpp)
target_link_libraries(kora_test_support_gui PUBLIC kora_shell)
