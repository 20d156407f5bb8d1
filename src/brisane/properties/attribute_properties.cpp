/*
 * Reads and writes entity attributes through generic properties. Each property keeps pointers to
 * the accessors of one attribute; a read or write first turns the object into an entity of the
 * declaring class, then calls the accessor and boxes or unboxes the value. An object of another
 * class, or a value of an unsuitable type, is answered with NotApplicable and not with an
 * exception. Enumerations go by attribute name instead, and get their type from the schema at the
 * time of the read.
 */
#include "brisane/properties/attribute_properties.h"

#include <optional>

#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/values/select.h"
#include "host/umbrane/ifc_guid.h"

namespace KyBrisane {
namespace {

using KyIfc::KyIfcEntityPtr;

template <class T>
const KyRxValueType* typeOf() {
    return &KyRxValueType::Desc<T>::value();
}

// Null if the provider has no schema type, which is the case while the schema is not bound.
const KyRxSpecifiedValueType* typeOf(const KyDAI::EnumItemTypeProvider& provider) {
    const KyDAI::EnumerationType* enumeration = provider.getSchemaType();
    return enumeration ? enumeration->getSpecifiedValueType() : nullptr;
}

template <class T>
KyRxValue box(const T& held) {
    return held;
}

// Up to the first NUL, as generic access gives it.
KyRxValue box(const KyAnsiString& held) {
    // Being no template, this overload is preferred for a KyAnsiString, so such a property reads
    // as a KyString whatever type it declares.
    return KyString(held.c_str());
}

// A property takes the type that it declares, and the one that it reads as.
template <class T, class Declared>
std::optional<T> unbox(const KyRxValue& value) {
    if (const Declared* declared = value.getIf<Declared>())
        return T(*declared);
    // Runs one level deep at most, since the second call has KyString as Declared. A KyString
    // written to a ScalarProperty<KyAnsiString> fails the first test and is converted in that
    // second call. An int written to a double property matches nothing and gives nullopt.
    if constexpr (std::is_same_v<Declared, KyAnsiString>)
        return unbox<T, KyString>(value);
    else
        return std::nullopt;
}

} // namespace

AttributeProperty::AttributeProperty(const PropertyOf& attribute, const KyRxValueType* declaredType)
    : m_entityClass(attribute.entityClass) {
    init(attribute.name, declaredType, attribute.owner);
    // The first character is read without a test for null, so a missing category has to be passed
    // as an empty string.
    if (*attribute.category)
        attributes().add(KyRxUiPlacementAttribute::createObject(attribute.category, 1).get());
}

KyIfcEntityPtr AttributeProperty::entityOf(const KyRxObject* object) const {
    // The descriptor is fetched through the outer pointer at each call, so the property follows
    // the current value of the class's g_pDesc.
    KyRxObject* entity = object ? object->queryX(*m_entityClass) : nullptr;
    return KyIfcEntityPtr::adopt(static_cast<KyIfc::KyIfcEntity*>(entity));
}

template <class T, class Declared>
ScalarProperty<T, Declared>::ScalarProperty(const PropertyOf& attribute, Getter getter,
                                            Setter setter)
    : AttributeProperty(attribute, typeOf<Declared>()), m_getter(getter), m_setter(setter) {}

template <class T, class Declared>
KyResult ScalarProperty<T, Declared>::subReadValue(const KyRxObject* object,
                                                   KyRxValue& value) const {
    const KyIfcEntityPtr entity = entityOf(object);
    if (!entity)
        return KyResult::NotApplicable;
    value = box((*entity.*m_getter)());
    return KyResult::Ok;
}

template <class T, class Declared>
KyResult ScalarProperty<T, Declared>::subWriteValue(KyRxObject* object,
                                                    const KyRxValue& value) const {
    // Without a setter the object is not even queried, and the null entity leads to the same
    // answer as an object of the wrong class.
    const KyIfcEntityPtr entity = m_setter ? entityOf(object) : nullptr;
    if (!entity)
        return KyResult::NotApplicable;
    // Unboxing comes before the setter, so a value of the wrong type leaves the entity unchanged.
    std::optional<T> held = unbox<T, Declared>(value);
    if (!held)
        return KyResult::NotApplicable;
    (*entity.*m_setter)(std::move(*held));
    return KyResult::Ok;
}

// The member functions are defined only in this file, so a property class can use just the
// combinations listed here.
template class ScalarProperty<double>;
template class ScalarProperty<int>;
template class ScalarProperty<KyDAI::Boolean>;
template class ScalarProperty<KyDAI::Logical>;
template class ScalarProperty<KyDAIObjectId>;
template class ScalarProperty<KyIfcGUID>;
template class ScalarProperty<KyAnsiString>;
// Declares KyString while its accessors pass a KyAnsiString. Unlike the one above, it refuses a
// KyAnsiString when written.
template class ScalarProperty<KyAnsiString, KyString>;

template <class Array>
ArrayProperty<Array>::ArrayProperty(const PropertyOf& attribute, Getter getter)
    : AttributeProperty(attribute, typeOf<Array>()), m_getter(getter) {}

template <class Array>
KyResult ArrayProperty<Array>::subReadValue(const KyRxObject* object, KyRxValue& value) const {
    const KyIfcEntityPtr entity = entityOf(object);
    if (!entity)
        return KyResult::NotApplicable;
    // Starts empty for each read, because a getter leaves its array alone if the attribute is
    // unset, and some getters append. An unset attribute therefore reads as an empty array.
    Array elements;
    (*entity.*m_getter)(elements);
    value = elements;
    return KyResult::Ok;
}

template class ArrayProperty<KyArray<double>>;
template class ArrayProperty<KyArray<int>>;
template class ArrayProperty<KyArray<KyAnsiString>>;
template class ArrayProperty<KyArray<KyDAIObjectId>>;
template class ArrayProperty<KyArray<KyDAI::Select>>;
template class ArrayProperty<KyArray<KyArray<double>>>;
template class ArrayProperty<KyArray<KyArray<int>>>;
template class ArrayProperty<KyArray<KyArray<KyDAIObjectId>>>;

// The name and the provider are kept as pointers, so both must outlive the property. The provider
// must not be null, as it is dereferenced at once.
EnumerationProperty::EnumerationProperty(const PropertyOf& attribute, const char* lowerCaseName,
                                         const KyDAI::EnumItemTypeProvider* provider)
    : AttributeProperty(attribute, typeOf(*provider)), m_lowerCaseName(lowerCaseName),
      m_provider(provider) {}

KyResult EnumerationProperty::subReadValue(const KyRxObject* object, KyRxValue& value) const {
    const KyIfcEntityPtr entity = entityOf(object);
    if (!entity)
        return KyResult::NotApplicable;
    value = entity->getAttr(m_lowerCaseName);
    // Asked again at each read and not remembered from the constructor, so a property made before
    // the schema was bound still gives typed values afterwards.
    const KyRxSpecifiedValueType* specified = typeOf(*m_provider);
    if (!specified)
        return KyResult::TypeNotAvailable;
    value = specified->specify(value);
    return KyResult::Ok;
}

// Declares a pointer type, in keeping with boxMember, which boxes the address of a select.
SelectProperty::SelectProperty(const PropertyOf& attribute)
    : AttributeProperty(attribute, typeOf<KyDAI::Select*>()) {}

} // namespace KyBrisane
