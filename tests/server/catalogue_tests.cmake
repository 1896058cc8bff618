# SPDX-License-Identifier: MIT
kora_add_test(tst_catalogue SOURCES tst_catalogue.cpp DB)
