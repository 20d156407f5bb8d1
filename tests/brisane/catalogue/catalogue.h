// Every class, typed accessor, wrapper member and type provider that the schema calls for, in a
// form that a test can loop over. write_catalogue.cpp writes the lists; that they compile and link
// shows that the module has all these names.

#pragma once

#include <span>

#include "host/sdai/values/select.h"
#include "host/umbrane/ifc_entity.h"

namespace catalogue {

struct Class {
    const char* name;
    KyRxClass* (*desc)();
    void (*rxInit)();
    void (*rxUninit)();
    KyDAI::Entity* const* definition;
    bool hasCreateObject; // Both overloads, and they make this very class.
    bool hasAnyCreateObject;
};

enum class Role { Getter, WrapperArrayGetter, Setter, Aggregate, Select, InverseGetter };

struct Accessor {
    Role role;
    const char* entity;
    const char* attribute;
    const char* function;

    // Only a setter looks at `argument`. An enumerator passes as its int, an array of wrappers as
    // one of their selects, and an aggregate or a wrapper as the address of the member.
    KyRxValue (*call)(KyIfc::KyIfcEntity& instance, const KyRxValue& argument);
};

struct WrapperMember {
    const char* select;
    const char* member;
    KyDAI::Select (*createEmptySelect)();
    bool (*test)(KyDAI::Select& select);
    void (*set)(KyDAI::Select& select, const KyRxValue& value); // An instance by its identifier.
};

struct Provider {
    const char* name;
    const KyRxObject* (*schemaType)();
};

// All in the order of the text.
std::span<const Class> classes();
std::span<const Accessor> accessors();
std::span<const WrapperMember> wrapperMembers();
std::span<const Provider> providers();

} // namespace catalogue
