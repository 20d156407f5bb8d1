/*
 * Links a file object to its model as the model's companion, either on demand in of() or for a
 * given object in initialize(). The other methods reach the instances through that link and allow
 * for its absence.
 */
#include "host/umbrane/ifc_file.h"

#include "host/root/rx_class.h"
#include "host/umbrane/angle_unit.h"
#include "host/umbrane/umbrane_module.h"

KY_DEFINE_HOST_CLASS(KyIfcFile, KyRxObject, u"KyIfcFile", kyrxConstruct<KyIfcFile>)

// This is the only kind of companion that there is.
KyIfcFile& KyIfcFile::of(KyDAI::Model& model) {
    if (!model.companion())
        model.setCompanion(KyRxObjectImpl<KyIfcFile>::createObject());
    return static_cast<KyIfcFile&>(*model.companion());
}

KyResult KyIfcFile::initialize(const KyDAI::RepositoryPtr& repository) {
    if (!repository || repository->models().empty())
        return KyResult::NoModel;
    KyDAI::Model& first = *repository->models().front();
    // Checked before anything is changed, so a refusal leaves the model, the repository and this
    // object as they were.
    if (model() || first.companion())
        return KyResult::InvalidInput;

    KyIfc::UmbraneModule::instance().keepUntilShutdown(repository);
    first.setCompanion(this);
    return KyResult::Ok;
}

KyDAI::ModelPtr KyIfcFile::getModel(SdaiAccessMode mode) {
    if (model())
        model()->setMode(mode);
    return model();
}

KyIfc::KyIfcEntityPtr KyIfcFile::get(KyDAIObjectId id) const {
    return id.model() == model() ? KyIfc::KyIfcEntity::cast(id.instance()) : nullptr;
}

double KyIfcFile::radiansPerAngleUnit() {
    // NaN is kept like any other answer, so a search that led to no number is not repeated. Later
    // edits to the units do not show.
    if (!m_radiansPerAngleUnit)
        m_radiansPerAngleUnit = model() ? KyIfc::findAngleUnit(*model()) : 1;
    return *m_radiansPerAngleUnit;
}
