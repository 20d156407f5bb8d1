// The host's exceptions. They are thrown by value, own their texts, and can be copied without
// failing.

#pragma once

#include <exception>

#include "host/root/ky_string.h"
#include "host/root/result.h"

class KyRxClass;

class KY_EXPORT KyError : public std::exception {
public:
    // Allocates nothing; what() describes the code.
    explicit KyError(KyResult code) noexcept : m_code(code) {}

    // With the code Failed.
    explicit KyError(const KyString& message);

    KyError(KyResult code, std::string_view message);

    KyResult code() const noexcept { return m_code; }
    const char* what() const noexcept override;

private:
    KyResult m_code;
    KyAnsiString m_message;
};

class KY_EXPORT KyError_InvalidIndex : public KyError {
public:
    KyError_InvalidIndex() noexcept;
};

// An object had to be of one class and was of another. Either class may be null, and the two
// pointers are good only while their classes are registered.
class KY_EXPORT KyError_NotThatKindOfClass : public KyError {
public:
    KyError_NotThatKindOfClass(const KyRxClass* actual, const KyRxClass* expected);

    const KyRxClass* actualClass() const noexcept { return m_actual; }
    const KyRxClass* expectedClass() const noexcept { return m_expected; }

private:
    const KyRxClass* m_actual;
    const KyRxClass* m_expected;
};
