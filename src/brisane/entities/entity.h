// What all entity classes have in common. Each has a generated header of its own, named after it:
// brisane/entities/IfcWall.h.
//
// Making one. IfcWall::createObject(model) makes an instance with everything unset and appends it;
// it answers null for a null model, or one of another schema. createObject() makes one that is in
// no model. Both throw KyError (ClassNotRegistered) unless the module is running.
//
// Lifetime. An instance is shared by counting references (KySmartPtr, addRef, release), and the
// last release frees it. Its memory comes from kyrxAlloc, which the class's own operator delete
// gives back; ::delete would hand it to free() instead, so never write that.
//
// Accessors, by the kind of the attribute:
//
//   number, string, reference, enumeration   getName(), setName(value)
//   select                                   name(), a wrapper that is bound to the member
//   aggregate                                getName(array); name(), the member itself
//   inverse                                  getInvName(array), or getInvName() for a single one
//
// A getter gives an unset attribute as its marker (see host/sdai/values/unset.h), and testAttr
// tells whether it is set. A getter that takes an array LEAVES IT ALONE if the attribute is unset;
// those of lists of lists and of wrappers APPEND to it.
//
// A setter checks no bounds, domain or target, and updates no inverse attribute. Setting a marker
// unsets; an enumeration's is the enumerator Unset.
//
// Access. Getters and select wrappers throw DaiException 190 if the model's access is undefined;
// setters and aggregate members throw 180 unless it is read-write. A wrapper itself checks nothing,
// so through one a select can be changed in a read-only model. Inverse sets are never checked.
//
// Threads. See KyDAI::Model. Of the const operations, only the getters of wrapper arrays write.

#pragma once

#include "host/sdai/aggregates/array.h"
#include "host/sdai/aggregates/list.h"
#include "host/sdai/aggregates/set.h"
#include "host/sdai/values/enum.h"
#include "host/umbrane/ifc_entity.h"
#include "host/umbrane/ifc_guid.h"

// What KY_MODULE_CLASS declares, and the class's entity definition. That is null until the schema
// is bound, holds no reference, and is forgotten by rxUninit() even if that throws.
#define KY_ENTITY_CLASS(Class)                                                                     \
    static KyDAI::Entity* g_pExpEntityDef;                                                         \
    KY_MODULE_CLASS(Class)
