// What an instance means, as opposed to what it stores: a face, a curve, a solid. Faskel has the
// classes, and one is made when it is first asked for: see `compoundOf`.
//
// An instance holds a reference to its compound. The compound holds none in return: one that
// outlives its instance is left without an entity. It is used on one thread at a time together
// with its model, also when that is only read.

#pragma once

#include <cstdint>

#include "host/umbrane/ifc_entity.h"

class KyIfcFile;

namespace KyIfc {

class KY_EXPORT KyIfcCompound : public KyRxObject {
public:
    KY_RX_CLASS(KyIfcCompound);

    // Answers a new compound of the class that suits the instance, or null.
    using Maker = KyIfcCompoundPtr (*)(const KyIfcEntity&);
    static void setMaker(Maker maker) noexcept;

    // These add no reference. Without an entity all answer null, and so do the last two once the
    // entity has left its model. The file object is made if the model has none.
    KyIfcEntity* entity() const noexcept { return m_entity; }
    KyDAIObjectId id() const noexcept { return m_entity ? m_entity->id() : KyDAIObjectId(); }
    KyDAI::Model* owningModel() const noexcept { return id().model(); }
    KyIfcFile* owningIfcFile() const;

private:
    friend class KyIfcEntity;

    // Takes from the entity whatever the class keeps of it. False if that makes no sense.
    virtual bool rebuild() { return true; }

    KyIfcEntity* m_entity = nullptr;
    std::uint64_t m_builtAt = 0; // The file's geometry revision, which is never 0.
    bool m_isSound = false;
};

// The instance's compound, for as long as the instance lives: this adds no reference. Null where
// KyIfcEntity::asCompound answers null or a compound of another class.
template <class Compound>
Compound* compoundOf(KyDAI::ApplicationInstance* instance) {
    return Compound::cast(KyIfcEntity::asCompound(KyIfcEntity::cast(instance).get()).get()).get();
}

} // namespace KyIfc
