# SPDX-License-Identifier: MIT
# One place for the language level, the warnings and the Qt safety defines; every target links it.
option(KORA_WERROR "Treat warnings as errors" OFF)
option(KORA_ASAN "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_library(kora_common INTERFACE)
target_compile_features(kora_common INTERFACE cxx_std_20)
target_compile_options(kora_common INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
    -Wshadow -Wcast-align -Wnull-dereference -Wimplicit-fallthrough)
if(KORA_WERROR)
    target_compile_options(kora_common INTERFACE -Werror)
endif()
if(KORA_ASAN)
    target_compile_options(kora_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(kora_common INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(kora_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)
