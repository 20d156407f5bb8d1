// The bases of the property classes, one for each way of reading and writing; see property.h.
// They hold the accessors as data, so that one base serves any number of classes.

#pragma once

#include "brisane/properties/property.h"
#include "host/sdai/dictionary/type_provider.h"
#include "host/umbrane/ifc_entity.h"

namespace KyBrisane {

// Which attribute a property stands for.
struct PropertyOf {
    const KyRxObject* owner;
    KyRxClass* const* entityClass; // The g_pDesc of the class that declares it.
    const char* name;
    const char* category; // Of its UI placement; empty if it has none.
};

class AttributeProperty : public KyRxProperty {
protected:
    AttributeProperty(const PropertyOf& attribute, const KyRxValueType* declaredType);

    // Null unless `object` is of the declaring class, and may so be given to the accessors.
    KyIfc::KyIfcEntityPtr entityOf(const KyRxObject* object) const;

private:
    KyRxClass* const* m_entityClass;
};

// An attribute that its accessors pass as a T. Without a setter it refuses to write.
template <class T, class Declared = T>
class ScalarProperty : public AttributeProperty {
public:
    using Getter = T (KyIfc::KyIfcEntity::*)() const;
    using Setter = void (KyIfc::KyIfcEntity::*)(T);

    ScalarProperty(const PropertyOf& attribute, Getter getter, Setter setter = nullptr);

protected:
    KyResult subReadValue(const KyRxObject* object, KyRxValue& value) const override;
    KyResult subWriteValue(KyRxObject* object, const KyRxValue& value) const override;

private:
    Getter m_getter;
    Setter m_setter;
};

// An aggregate or an inverse set, whose getter fills an Array.
template <class Array>
class ArrayProperty : public AttributeProperty {
public:
    using Getter = void (KyIfc::KyIfcEntity::*)(Array&) const;

    ArrayProperty(const PropertyOf& attribute, Getter getter);

protected:
    KyResult subReadValue(const KyRxObject* object, KyRxValue& value) const override;

private:
    Getter m_getter;
};

// The value that it reads points at the instance's own member. While the schema is not bound, a
// read gives that pointer as a plain KyDAI::Enum* and answers TypeNotAvailable; a property that is
// made then declares no type, and never will.
class EnumerationProperty : public AttributeProperty {
public:
    EnumerationProperty(const PropertyOf& attribute, const char* lowerCaseName,
                        const KyDAI::EnumItemTypeProvider* provider);

protected:
    KyResult subReadValue(const KyRxObject* object, KyRxValue& value) const override;

private:
    const char* m_lowerCaseName;
    const KyDAI::EnumItemTypeProvider* m_provider;
};

// It neither reads nor writes.
class SelectProperty : public AttributeProperty {
public:
    explicit SelectProperty(const PropertyOf& attribute);
};

} // namespace KyBrisane
