// What every object of the adaptor has: the compound of the instance that it stands for, its file,
// and the instances that use its own. See br_file.h for ownership and threads.

#pragma once

#include "host/br/interfaces.h"
#include "host/faskel/topology.h"

namespace KyIfc {

template <class Compound>
class KY_EXPORT KyIfcBrBase : public KyAllocated {
public:
    KyIfcBrBase(Compound* parent, KyIBrFile* owningFile) : m_parent(parent), m_file(owningFile) {}
    KyIfcBrBase(const KyIfcBrBase&) = default;
    KyIfcBrBase& operator=(const KyIfcBrBase&) = default;
    virtual ~KyIfcBrBase() = default;

    // In the order in which they were met.
    const KyArray<KyDAIObjectId>& getOwners() const { return m_owners; }
    void addOwner(const KyDAIObjectId& owner) { m_owners.push_back(owner); }

    const Compound* getParent() const { return m_parent; }
    Compound* getParent() { return m_parent; }

    const KyIBrFile* getBrep() const { return m_file; }
    KyIBrFile* getBrep() { return m_file; }

protected:
    Compound* m_parent;
    KyIBrFile* m_file;
    KyArray<KyDAIObjectId> m_owners;
};

} // namespace KyIfc
