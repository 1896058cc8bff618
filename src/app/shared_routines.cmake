# SPDX-License-Identifier: MIT
# Small text routines and thin wrappers of server functions that every window shares.
target_sources(kora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/shared_routines.cpp)
