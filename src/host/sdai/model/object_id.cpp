/*
 * Defines the null identifier and the opening of instances, which ignores both arguments: an
 * erased instance gives null even if openErased is true.
 */
#include "host/sdai/model/object_id.h"

#include "host/root/value_type_of.h"
#include "host/sdai/model/application_instance.h"

constinit const KyDAIObjectId KyDAIObjectId::kNull;

KyDAI::ApplicationInstancePtr KyDAIObjectId::openObject(KyDAI::OpenMode, bool) const {
    return instance();
}

KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyDAIObjectId>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<KyDAIObjectId>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<KyArray<KyDAIObjectId>>>)
