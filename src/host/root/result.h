// The host's result codes: what a KyError carries, and what some operations answer.

#pragma once

#include <cstdint>

#include "host/alloc/export.h"

enum class KyResult : std::int32_t {
    Ok = 0,
    NotImplemented = 3,
    NotApplicable = 4,
    InvalidInput = 5,
    OutOfMemory = 9,
    TypeNotAvailable = 16,
    ObjectMissing = 20,
    NullIdentifier = 21,
    CannotBeWritten = 25,
    InvalidIndex = 28,
    WrongKind = 39,
    NoModel = 122,
    NoVertexAtPoint = 138,
    EnvelopeFailed = 144,
    NoGeometry = 147,
    ClassNotRegistered = 255,
    ClassAlreadyRegistered = 313,
    NotCreated = 417,
    EmptyList = 461,
    SyntaxError = 464,
    NotAList = 478,

    // These come with a message that tells more.
    Failed = 1000,
    NotThatKindOfClass = 1001,
    DataAccessError = 1002,
    FileError = 1003,
    ModuleError = 1004,
};

// Throws KyError(code), for headers that cannot include its definition.
[[noreturn]] KY_EXPORT void kyThrowError(KyResult code);

// Throws KyError_InvalidIndex.
[[noreturn]] KY_EXPORT void kyThrowInvalidIndex();
