// Something that has an entity definition and can be in a model.

#pragma once

#include "host/root/drawable.h"
#include "host/root/rx_value.h"
#include "host/sdai/model/object_id.h"

namespace KyDAI {

class Entity;

class KY_EXPORT KyDAIObjectSDAI : public KyGiDrawable {
public:
    KY_RX_CLASS(KyDAIObjectSDAI);

    ~KyDAIObjectSDAI() override;

    // Null until the object is appended to a model; erased once it has left it.
    KyDAIObjectId id() const noexcept { return KyDAIObjectId(m_stub); }
    KyDbStub* stub() const final { return m_stub; }

    // Null outside a model. No reference is added.
    virtual Model* owningModel() const final { return id().model(); }

    // Whether the object's entity is exactly that one; or that one or a subtype of it. The case of
    // a name does not matter.
    virtual bool isInstanceOf(const Entity* entity) const;
    virtual bool isInstanceOf(const char* entityName) const;
    virtual bool isKindOf(const Entity* entity) const;
    virtual bool isKindOf(const char* entityName) const;

    // Null while the object's class is not bound to a schema.
    virtual Entity* getInstanceType() const = 0;

    // The name must be in lower case, unless the operation says that case does not matter.
    virtual KyRxValue getAttr(const char* name) const = 0;
    KyRxValue getAttrCaseInsensitive(const char* name) const;

protected:
    // These throw DaiException in the name of `function`: 190 if the model's access is undefined,
    // 180 if it is not read-write. Outside a model anything goes.
    void requireReadable(const char* function) const {
        if (accessMode() == SdaiAccessMode::Undefined) [[unlikely]]
            throwAccessNotDefined(function);
    }
    void requireWritable(const char* function) const {
        if (accessMode() != SdaiAccessMode::ReadWrite) [[unlikely]]
            throwNotReadWrite(function);
    }

private:
    friend class Model;

    SdaiAccessMode accessMode() const noexcept {
        return id().isValid() ? m_stub->owner->mode : SdaiAccessMode::ReadWrite;
    }

    KyDbStub* m_stub = nullptr;
};

} // namespace KyDAI
