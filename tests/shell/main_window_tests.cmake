# SPDX-License-Identifier: MIT
# The main window: its rules without a window, and the window itself against the private server.
kora_add_test(tst_main_window_logic SOURCES tst_main_window_logic.cpp LIBS kora_shell)
kora_add_test(tst_main_window SOURCES tst_main_window.cpp LIBS kora_shell kora_test_support_gui DB)
