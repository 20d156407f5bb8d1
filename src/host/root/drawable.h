// Something that a host can draw. This host draws nothing, so each operation has the least answer;
// they are here because every entity is a drawable.

#pragma once

#include <cstdint>

#include "host/root/result.h"
#include "host/root/rx_object.h"

class KyDbStub;
class KyGeExtents3d;
class KyGiDrawableTraits;
class KyGiViewportDraw;
class KyGiWorldDraw;
class KyGsCache;

class KY_EXPORT KyGiDrawable : public KyRxObject {
public:
    KY_RX_CLASS(KyGiDrawable);

    virtual int drawableKind() const { return 0; }
    virtual std::uint32_t setAttributes(KyGiDrawableTraits* traits) const {
        return subSetAttributes(traits);
    }
    virtual bool worldDraw(KyGiWorldDraw* draw) const { return subWorldDraw(draw); }
    virtual void viewportDraw(KyGiViewportDraw* draw) const { subViewportDraw(draw); }

    // What identifies the object in its model; null while it has been in none.
    virtual bool hasStub() const { return stub() != nullptr; }
    virtual KyDbStub* stub() const = 0;

    virtual void setGsNode(KyGsCache*) {}
    virtual KyGsCache* gsNode() const { return nullptr; }
    virtual std::uint32_t viewportDrawLogicalFlags(KyGiViewportDraw* draw) const {
        return subViewportDrawLogicalFlags(draw);
    }
    virtual KyResult getGeomExtents(KyGeExtents3d&) const { return KyResult::NotImplemented; }
    virtual std::uint32_t regenSupportFlags() const { return subRegenSupportFlags(); }

    virtual std::uint32_t subSetAttributes(KyGiDrawableTraits*) const { return 0; }
    virtual bool subWorldDraw(KyGiWorldDraw*) const { return true; }
    virtual void subViewportDraw(KyGiViewportDraw*) const {}

protected:
    virtual std::uint32_t subViewportDrawLogicalFlags(KyGiViewportDraw*) const { return 0; }
    virtual std::uint32_t subRegenSupportFlags() const { return 0; }
};
