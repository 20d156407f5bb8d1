// The functions that the catalogue's lists point at. There are thousands, so each only passes on to
// one that is shared by all members of its signature.

#pragma once

#include <concepts>
#include <stdexcept>

#include "brisane/catalogue/catalogue.h"
#include "brisane/entities/all.h"
#include "brisane/valuetypes/all.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/dictionary/select_type.h"

namespace catalogue {

using KyIfc::KyIfcEntity;

// The exact return type matters: a class that merely inherits createObject gets a pointer to its
// supertype, which fails here but still satisfies HasAnyCreateObject.
template <class T>
concept HasCreateObject = requires(KyDAI::Model* model) {
    { T::createObject() } -> std::same_as<KySmartPtr<T>>;
    { T::createObject(model) } -> std::same_as<KySmartPtr<T>>;
};

template <class T>
concept HasAnyCreateObject = requires {
    T::createObject();
}
|| requires(KyDAI::Model* model) {
    T::createObject(model);
};

// Undoes the conventions of the catalogue: a pointer arrives as the identifier of its instance,
// and a type that cannot be boxed, such as an enumeration, as an int. The downcast of the instance
// is not checked at run time, so the caller has to pass an identifier of the right class.
template <class T>
T unbox(const KyRxValue& value) {
    if constexpr (std::is_pointer_v<T>) {
        return static_cast<T>(unbox<KyDAIObjectId>(value).instance());
    } else if constexpr (!KyBoxable<T>) {
        return static_cast<T>(unbox<int>(value));
    } else {
        T unboxed{};
        if (!(value >> unboxed))
            throw std::runtime_error("a setter takes another type than the schema calls for");
        return unboxed;
    }
}

template <class T>
KyRxValue invoke(T (KyIfcEntity::*getter)() const, KyIfcEntity& instance, const KyRxValue&) {
    if constexpr (KyBoxable<T>)
        return (instance.*getter)();
    else
        return static_cast<int>((instance.*getter)());
}

template <class T>
KyRxValue invoke(void (KyIfcEntity::*getter)(KyArray<T>&) const, KyIfcEntity& instance,
                 const KyRxValue&) {
    // Starts out empty, so the result holds just what the getter delivers, whether it replaces or
    // appends.
    KyArray<T> values;
    (instance.*getter)(values);
    if constexpr (std::derived_from<T, KyDAI::SelectWrapper>) {
        KyArray<KyDAI::Select> selects;
        for (const T& wrapper : values)
            selects.push_back(wrapper.select());
        return selects;
    } else {
        return values;
    }
}

template <class T>
KyRxValue invoke(void (KyIfcEntity::*setter)(T), KyIfcEntity& instance, const KyRxValue& value) {
    (instance.*setter)(unbox<T>(value));
    return {};
}

// Returns addresses so that a test can tell the member itself from an equal copy. The wrapper is a
// temporary, but the address is that of the select it refers to.
template <class T>
KyRxValue invoke(T (KyIfcEntity::*accessor)(), KyIfcEntity& instance, const KyRxValue&) {
    if constexpr (std::is_reference_v<T>)
        return static_cast<KyDAI::Aggr*>(&(instance.*accessor)());
    else
        return &(instance.*accessor)().select();
}

// Declared for decltype only and never called. It swaps the owner in a member pointer's type, so T
// (Owner::*)() const becomes T (KyIfcEntity::*)() const and all owners share one invoke per
// signature.
template <class Signature, class Owner>
Signature KyIfcEntity::*asOfBase(Signature Owner::*);

// Casting the member pointer to the base is valid only as long as the instance really is of the
// class that declares the member, or of one derived from it.
template <auto member>
KyRxValue call(KyIfcEntity& instance, const KyRxValue& argument) {
    return invoke(static_cast<decltype(asOfBase(member))>(member), instance, argument);
}

template <class Wrapper, bool (Wrapper::*member)()>
bool test(KyDAI::Select& select) {
    return (Wrapper(select).*member)();
}

template <class Wrapper, class T>
T argumentOf(void (Wrapper::*)(T));

template <class Wrapper, auto member>
void set(KyDAI::Select& select, const KyRxValue& value) {
    (Wrapper(select).*member)(unbox<decltype(argumentOf(member))>(value));
}

template <class TypeProvider>
const KyRxObject* schemaType() {
    return TypeProvider::SchemaType();
}

} // namespace catalogue
