// A static object that is built at compile time and never destroyed, so that it may be used while
// other statics are built and destroyed.

#pragma once

template <class T>
union KyImmortal {
    constexpr KyImmortal() : object() {}
    constexpr ~KyImmortal() {}

    T object;
};
