// Compounds, and an entity's side of its link to one.

#include "host/umbrane/compound.h"

#include "host/root/rx_class.h"
#include "host/umbrane/ifc_file.h"

namespace KyIfc {
namespace {

// Shared by all models. While it is null, no compounds are made on demand.
KyIfcCompound::Maker g_maker = nullptr;

} // namespace

KY_DEFINE_HOST_CLASS(KyIfcCompound, KyRxObject, u"KyIfcCompound", nullptr)

void KyIfcCompound::setMaker(Maker maker) noexcept {
    g_maker = maker;
}

KyIfcFile* KyIfcCompound::owningIfcFile() const {
    KyDAI::Model* model = owningModel();
    return model ? &KyIfcFile::of(*model) : nullptr;
}

KyIfcCompoundPtr KyIfcEntity::asCompound(KyIfcEntity* entity) {
    if (!entity || !entity->owningModel())
        return nullptr;
    // If the maker answers null, nothing is kept, and it is asked again next time.
    if (!entity->m_compound && g_maker)
        entity->setCompound(g_maker(*entity));

    KyIfcCompound* compound = entity->m_compound.get();
    if (!compound)
        return nullptr;
    const std::uint64_t revision = compound->owningIfcFile()->geometryRevision();
    // A new compound has 0 here and revisions start at 1, so the first request builds it. A
    // failure is remembered as well: rebuild() is not tried again until the revision changes.
    if (compound->m_builtAt != revision) {
        compound->m_isSound = compound->rebuild();
        compound->m_builtAt = revision;
    }
    return compound->m_isSound ? compound : nullptr;
}

void KyIfcEntity::setCompound(KyIfcCompoundPtr compound) noexcept {
    // The caller's reference passes to the instance uncounted. A former compound goes through
    // Unlink.
    m_compound.reset(compound.detach());
    if (m_compound)
        m_compound->m_entity = this;
}

// Others may still hold the compound, so it must forget the instance. That comes first, as the
// release may destroy it.
void KyIfcEntity::Unlink::operator()(KyIfcCompound* compound) const noexcept {
    compound->m_entity = nullptr;
    compound->release();
}

} // namespace KyIfc
