# SPDX-License-Identifier: MIT
# The web update: verifying and installing signed packages (logic, in kora_app) and its wizard.
target_sources(kora_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/version_number.cpp
    ${CMAKE_CURRENT_LIST_DIR}/signing_key.cpp
    ${CMAKE_CURRENT_LIST_DIR}/update_refused.cpp
    ${CMAKE_CURRENT_LIST_DIR}/update_description.cpp
    ${CMAKE_CURRENT_LIST_DIR}/update_package.cpp
    ${CMAKE_CURRENT_LIST_DIR}/update_installer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/update_log.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_restarter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/web_update.cpp)
target_link_libraries(kora_app PRIVATE OpenSSL::Crypto Qt6::Network)

add_library(kora_update_gui STATIC ${CMAKE_CURRENT_LIST_DIR}/update_wizard.cpp)
target_link_libraries(kora_update_gui PUBLIC kora_app kora_platform_gui)
