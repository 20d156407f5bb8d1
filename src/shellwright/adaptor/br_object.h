// The bases of the objects that a KyIfcBrFile owns.

#pragma once

#include "host/umbrane/ifc_file.h"
#include "shellwright/adaptor/br_file.h"
#include "shellwright/adaptor/id_ring.h"
#include "shellwright/adaptor/refusals.h"

namespace KyIfc {

using IfcBrContainer::TopologyType;

template <class ParentCompound, class Implemented>
class KY_EXPORT BrObject : public KyIfcBrBase<ParentCompound>, public Implemented {
public:
    using Compound = ParentCompound;
    using Interface = Implemented;

    BrObject(Compound* parent, KyIBrFile* owningFile)
        : KyIfcBrBase<Compound>(parent, owningFile),
          m_container(dynamic_cast<const KyIfcBrFile*>(owningFile)) {}

    KyIBrFile* file() const final { return this->m_file; }

    // The attribute of this object's instance, as it is now.
    template <class T>
    T read(KyIfcAttribute attribute) const {
        return attributeOf<T>(required(required(this->m_parent).entity()), attribute);
    }

protected:
    // Throws KyError (ObjectMissing) if the owning file is of another class.
    const KyIfcBrFile& container() const { return required(m_container); }

    // The object of the file that stands for `id`, or null.
    template <class Object>
    Object* find(KyDAIObjectId id) const {
        return static_cast<Object*>(container().getBrEntity(id, Object::kKind));
    }

private:
    const KyIfcBrFile* m_container; // The owning file, unless that is of another class.
};

// One that stands for an instance of its own, under whose identifier the file keeps it.
template <class Compound, class Interface, TopologyType Kind>
class KY_EXPORT MappedBrObject : public BrObject<Compound, Interface> {
public:
    static constexpr TopologyType kKind = Kind;

    MappedBrObject(Compound* parent, KyIBrFile* owningFile)
        : BrObject<Compound, Interface>(parent, owningFile), m_id(required(parent).id()),
          m_keeper(parent) {}

    KyDAIObjectId id() const { return m_id; }

    // The instance that a reference attribute of this object's instance names.
    KyIfcEntityPtr follow(KyIfcAttribute attribute) const {
        const auto target = this->template read<KyDAIObjectId>(attribute);
        return &required(required(this->m_parent->owningIfcFile()).get(target));
    }

protected:
    template <class Object>
    Object* findFirstOwner() const {
        return this->template find<Object>(this->getOwners().at(0));
    }

    // The body of every `next`. The file is asked for first, the ring last.
    template <class Object>
    void advance(const IdRing& ring, const typename Object::Interface* start,
                 typename Object::Interface*& current) const {
        this->container();
        if (!current)
            current = const_cast<typename Object::Interface*>(start);
        const KyDAIObjectId from = current ? adapted<Object>(current).id() : KyDAIObjectId();
        current = this->template find<Object>(ring.after(from));
    }

    // The compound of the surface or curve that an attribute names.
    template <class Geometry>
    KySmartPtr<Geometry> geometryAt(KyIfcAttribute attribute) const {
        KySmartPtr<Geometry> geometry;
        geometry.assignQueried(&required(KyIfcEntity::asCompound(follow(attribute).get())));
        return geometry;
    }

private:
    KyDAIObjectId m_id;
    KySmartPtr<Compound> m_keeper; // An instance that is erased lets go of its compound.
};

} // namespace KyIfc
