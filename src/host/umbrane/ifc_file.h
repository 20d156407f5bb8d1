// A model seen as an IFC file: where compounds look up other instances and the project's units.
//
// Each model has one, made on demand, and holds a reference to it. One that outlives its model has
// no instances. It is used on one thread at a time together with the model.

#pragma once

#include <cstdint>
#include <optional>

#include "host/root/result.h"
#include "host/sdai/model/repository.h"
#include "host/umbrane/ifc_entity.h"

class KY_EXPORT KyIfcFile : public KyDAI::ModelCompanion {
public:
    KY_RX_CLASS(KyIfcFile);

    static KyIfcFile& of(KyDAI::Model& model);

    // Makes a new object the file of the repository's first model. The host then keeps the
    // repository until it shuts down, so whatever is written there stays good for that long.
    // Answers NoModel if there is none, InvalidInput if either has its counterpart already.
    KyResult initialize(const KyDAI::RepositoryPtr& repository);

    // The model, now open in that mode; null if there is none.
    virtual KyDAI::ModelPtr getModel(SdaiAccessMode mode);

    // Null unless the instance is in this file.
    KyIfc::KyIfcEntityPtr get(KyDAIObjectId id) const;

    // The project's unit of plane angles: 1 if it names none, NaN if it names one that leads to no
    // number. It is looked up once.
    double radiansPerAngleUnit();

    // Edits go unnoticed by the compounds that hold geometry. After this call, each is rebuilt the
    // next time that it is asked for.
    void expireGeometry() noexcept { ++m_geometryRevision; }
    std::uint64_t geometryRevision() const noexcept { return m_geometryRevision; }

private:
    std::optional<double> m_radiansPerAngleUnit;
    std::uint64_t m_geometryRevision = 1;
};

using KyIfcFilePtr = KySmartPtr<KyIfcFile>;
