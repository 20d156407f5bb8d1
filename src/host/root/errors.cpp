#include "host/root/errors.h"

#include <string>

#include "host/root/rx_class.h"

namespace {

const char* describe(KyResult code) {
    switch (code) {
    case KyResult::Ok: return "No error";
    case KyResult::NotImplemented: return "Not implemented";
    case KyResult::NotApplicable: return "Not applicable";
    case KyResult::InvalidInput: return "Invalid input";
    case KyResult::OutOfMemory: return "Out of memory";
    case KyResult::TypeNotAvailable: return "The type of a value is not available";
    case KyResult::ObjectMissing: return "An object is missing, or is not of a usable type";
    case KyResult::NullIdentifier: return "Null object identifier";
    case KyResult::CannotBeWritten: return "The object cannot be written";
    case KyResult::InvalidIndex: return "Invalid index";
    case KyResult::WrongKind: return "A curve or a value is of the wrong kind";
    case KyResult::NoModel: return "There is no model";
    case KyResult::NoVertexAtPoint: return "There is no vertex at the point";
    case KyResult::EnvelopeFailed: return "The edges of a face do not bound its surface";
    case KyResult::NoGeometry: return "There is no geometry";
    case KyResult::ClassNotRegistered: return "The class is not registered";
    case KyResult::ClassAlreadyRegistered: return "The class is registered already";
    case KyResult::NotCreated: return "An object was not created";
    case KyResult::EmptyList: return "A list that needs members is empty";
    case KyResult::SyntaxError: return "Syntax error";
    case KyResult::NotAList: return "An attribute cannot be read as a list of instances";
    case KyResult::Failed: return "The operation failed";
    case KyResult::NotThatKindOfClass: return "Not that kind of class";
    case KyResult::DataAccessError: return "Data-access error";
    case KyResult::FileError: return "File error";
    case KyResult::ModuleError: return "Module error";
    }
    return "Unknown error";
}

std::string nameOf(const KyRxClass* rxClass) {
    return rxClass ? KyAnsiString(rxClass->name()).c_str() : "(unregistered)";
}

} // namespace

KyError::KyError(const KyString& message) : m_code(KyResult::Failed), m_message(message) {}

KyError::KyError(KyResult code, std::string_view message) : m_code(code), m_message(message) {}

const char* KyError::what() const noexcept {
    return m_message.isEmpty() ? describe(m_code) : m_message.c_str();
}

KyError_InvalidIndex::KyError_InvalidIndex() noexcept : KyError(KyResult::InvalidIndex) {}

KyError_NotThatKindOfClass::KyError_NotThatKindOfClass(const KyRxClass* actual,
                                                       const KyRxClass* expected)
    : KyError(KyResult::NotThatKindOfClass,
              "An object of class " + nameOf(actual) + " is not of class " + nameOf(expected)),
      m_actual(actual), m_expected(expected) {}

void kyThrowError(KyResult code) {
    throw KyError(code);
}

void kyThrowInvalidIndex() {
    throw KyError_InvalidIndex();
}
