// The base of all IFC entity classes. To what ApplicationInstance offers, it adds the type number
// and generic access by attribute identifier, which looks nothing up by name.

#pragma once

#include <memory>

#include "host/sdai/model/application_instance.h"
#include "host/umbrane/attribute.h"
#include "host/umbrane/entity_type.h"

namespace KyIfc {

class KY_EXPORT KyIfcCompound;
using KyIfcCompoundPtr = KySmartPtr<KyIfcCompound>;

class KY_EXPORT KyIfcEntity : public KyDAI::ApplicationInstance {
public:
    KY_RX_CLASS(KyIfcEntity);

    using ApplicationInstance::getAttr;
    using ApplicationInstance::isKindOf;
    using ApplicationInstance::putAttr;
    using ApplicationInstance::testAttr;
    using ApplicationInstance::unsetAttr;

    // Whether that is the instance's entity or one of its supertypes.
    virtual bool isKindOf(KyIfcEntityType entityType) const;
    virtual KyIfcEntityType type() const = 0;

    // As by name, and here too the chain ends. But reading and testing by identifier make no access
    // check, and an inherited attribute that is redeclared as derived reads as the void value.
    virtual KyRxValue getAttr(KyIfcAttribute attribute) const;
    virtual bool testAttr(KyIfcAttribute attribute) const;
    virtual void unsetAttr(KyIfcAttribute attribute);
    virtual bool putAttr(KyIfcAttribute attribute, const KyRxValue& value);

    // The instance's compound (compound.h), made if need be. Null for null, for an instance outside
    // a model, and for one that Faskel has no class for or can make no sense of.
    static KyIfcCompoundPtr asCompound(KyIfcEntity* entity);

    // For whoever has made the instance and its compound together. The compound must be new.
    void setCompound(KyIfcCompoundPtr compound) noexcept;

private:
    struct Unlink {
        void operator()(KyIfcCompound* compound) const noexcept;
    };

    std::unique_ptr<KyIfcCompound, Unlink> m_compound;
};

using KyIfcEntityPtr = KySmartPtr<KyIfcEntity>;

} // namespace KyIfc
