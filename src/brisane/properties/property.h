// What all property classes have in common. There is one for each explicit and each inverse
// attribute, named after it: IfcRootNameProperty. They are generated into brisane/properties/all.h,
// but a tool needs none of them: it finds their objects among the members of an instance's class.
//
//   attribute                    declares and reads as            takes
//
//   REAL, NUMBER                 double                           the same
//   INTEGER                      int                              the same
//   BOOLEAN, LOGICAL             KyDAI::Boolean, KyDAI::Logical   the same
//   reference                    KyDAIObjectId                    the same
//   GlobalId                     KyIfcGUID                        the same
//   STRING under IfcRoot         KyString                         the same
//   other STRING, BINARY         KyAnsiString, READS AS KyString  either
//   enumeration                  its own type, a KyDAI::Enum*     nothing
//   select                       KyDAI::Select*, NEVER READS      nothing
//   aggregate, inverse set       the KyArray of its getter        nothing
//   single inverse               KyDAIObjectId                    nothing
//
// Reading and writing go through the typed accessors, and throw as those do. So an unset attribute
// reads as its marker, or as an empty array, and writing a marker unsets. No value is converted.

#pragma once

#include "host/root/rx_class.h"
#include "host/root/rx_property.h"

// createObject(owner) makes a new property as a member of `owner`, and throws std::bad_alloc.
//
// A property class adds nothing else to its base, and what it makes is an object of that base: a
// virtual table for each would have to be compiled, stored, and relocated at every start.
#define KY_PROPERTY_CLASS                                                                          \
    [[gnu::noinline]] KY_EXPORT static KyRxMemberPtr createObject(const KyRxObject* owner)

namespace KyBrisane {

// The body of every createObject. Out of line, as there are thousands of calls.
template <class Base, class... Arguments>
[[gnu::noinline]] KyRxMemberPtr createProperty(const Arguments&... arguments) {
    return KyRxObjectImpl<Base, KyRxMember>::createObject(arguments...);
}

} // namespace KyBrisane
