# SPDX-License-Identifier: MIT
kora_add_test(tst_cp1254 SOURCES tst_cp1254.cpp LIBS kora_platform)
kora_add_test(tst_cipher SOURCES tst_cipher.cpp LIBS kora_platform)
kora_add_test(tst_settings SOURCES tst_settings.cpp LIBS kora_platform)
