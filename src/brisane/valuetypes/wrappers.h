// The bodies of the select wrappers.
//
// A wrapper is a typed view of a KyDAI::Select, with a test and a setter for each member type; the
// value is read from select(). A test goes by the exact type name that the select reports. A setter
// reports nothing: if the select has no such member, it stays as it was. Given a null instance, or
// one that has never been in a model, it empties the select; so does a value that is its type's
// unset marker (a NaN, 0x7FFFFFFF, an unset BOOLEAN or LOGICAL, an unset enumerator).

#pragma once

#include "host/sdai/model/application_instance.h"

namespace KyBrisane {

bool holdsType(const KyDAI::Select& select, const char* lowerCaseName);

void storeInstance(KyDAI::Select& select, const KyDAI::ApplicationInstance* instance);

// KyDAI::Enum::kUnset empties the select.
void storeItem(KyDAI::Select& select, const KyDAI::EnumerationType* type, int item);

void storeValue(KyDAI::Select& select, const char* typeName, int value);
void storeValue(KyDAI::Select& select, const char* typeName, double value);
void storeValue(KyDAI::Select& select, const char* typeName, KyDAI::Boolean value);
void storeValue(KyDAI::Select& select, const char* typeName, KyDAI::Logical value);
void storeValue(KyDAI::Select& select, const char* typeName, const KyAnsiString& value);
void storeValue(KyDAI::Select& select, const char* typeName, const KyArray<int>& value);
void storeValue(KyDAI::Select& select, const char* typeName, const KyArray<double>& value);
void storeValue(KyDAI::Select& select, const char* typeName, const KyArray<KyDAIObjectId>& value);

} // namespace KyBrisane
