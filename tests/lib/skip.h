#pragma once

#include <QTest>

// QSKIP with its reason alone. QSKIP is variadic, and C++17 allows no empty
// variadic argument (clang: -Wgnu-zero-variadic-macro-arguments).
#define KESTRUNE_SKIP(reason)                                                                                          \
    do {                                                                                                               \
        QTest::qSkip(reason, __FILE__, __LINE__);                                                                      \
        return;                                                                                                        \
    } while (false)
