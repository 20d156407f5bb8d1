#include "brisane/valuetypes/wrappers.h"

#include "host/sdai/values/enum.h"

namespace KyBrisane {
namespace {

using namespace KyDAI;

// Builds the value aside, so that the select is as it was if that fails. A marker has no type.
template <class Argument, class T>
void store(Select& select, const char* typeName, bool (Select::*set)(Argument), const T& value) {
    Select fresh(select.getSchemaType());
    if (!fresh.underlyingTypeName(typeName) || !(fresh.*set)(value))
        return;
    if (isUnset(fresh))
        fresh.nullify();
    select = std::move(fresh);
}

} // namespace

bool holdsType(const Select& select, const char* lowerCaseName) {
    return select.underlyingTypeName() == lowerCaseName;
}

void storeInstance(Select& select, const ApplicationInstance* instance) {
    if (instance && instance->hasStub())
        select.setHandle(instance->id());
    else
        select.nullify();
}

void storeItem(Select& select, const EnumerationType* type, int item) {
    if (item == Enum::kUnset)
        select.nullify();
    else if (Enum value(type); value.setIntValue(item))
        KyRxValue(&value) >> select;
}

void storeValue(Select& select, const char* typeName, int value) {
    store(select, typeName, &Select::setInt32, value);
}

void storeValue(Select& select, const char* typeName, double value) {
    store(select, typeName, &Select::setDouble, value);
}

void storeValue(Select& select, const char* typeName, Boolean value) {
    store(select, typeName, &Select::setBoolean, value);
}

void storeValue(Select& select, const char* typeName, Logical value) {
    store(select, typeName, &Select::setLogical, value);
}

void storeValue(Select& select, const char* typeName, const KyAnsiString& value) {
    store(select, typeName, &Select::setString, value);
}

void storeValue(Select& select, const char* typeName, const KyArray<int>& value) {
    store(select, typeName, &Select::setInt32Array, value);
}

void storeValue(Select& select, const char* typeName, const KyArray<double>& value) {
    store(select, typeName, &Select::setDoubleArray, value);
}

void storeValue(Select& select, const char* typeName, const KyArray<KyDAIObjectId>& value) {
    store(select, typeName, &Select::setHandleArray, value);
}

} // namespace KyBrisane
