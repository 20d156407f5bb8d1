// The errors of the data-access layer, with the codes of ISO 10303-22.

#pragma once

#include <string_view>

#include "host/root/errors.h"

namespace KyDAI {

enum ErrorCode : unsigned {
    kModelNotReadWrite = 180,
    kModelAccessNotDefined = 190,
    kExpressionNotSupported = 270,
    kInstanceDoesNotExist = 320,
    kInstanceInvalid = 340,
    kAggregateDoesNotExist = 380,
    kAggregateInvalid = 390,
    kAggregateEmpty = 400,
    kValueTypeInvalid = 440,
    kCurrentMemberNotDefined = 460,
    kIndexInvalid = 470,
    kSystemError = 1000,
};

class KY_EXPORT BaseException : public KyError {
protected:
    explicit BaseException(std::string_view message);
};

class KY_EXPORT DaiException : public BaseException {
public:
    // Copies both texts.
    DaiException(unsigned code, std::string_view description, std::string_view function);

    // An ErrorCode. It hides KyError::code(), which is DataAccessError for all of these.
    unsigned code() const noexcept { return m_code; }

    // As they were given: some descriptions end in a blank.
    const char* description() const noexcept { return m_description.c_str(); }
    const char* function() const noexcept { return m_function.c_str(); }

private:
    unsigned m_code;
    KyAnsiString m_description;
    KyAnsiString m_function;
};

} // namespace KyDAI
