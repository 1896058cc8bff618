# SPDX-License-Identifier: MIT
# The maker's tool for update packages: makes the signing key, packs and signs a version.
add_executable(kora-paket ${CMAKE_CURRENT_LIST_DIR}/kora_paket.cpp)
target_link_libraries(kora-paket PRIVATE kora_app)
