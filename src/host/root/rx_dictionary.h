// Run-time objects by name. A dictionary holds one reference to each. Threads may share one while
// none changes it.

#pragma once

#include <functional>
#include <map>

#include "host/root/ky_string.h"
#include "host/root/rx_object.h"

class KY_EXPORT KyRxDictionary : public KyRxObject {
public:
    KY_RX_CLASS(KyRxDictionary);

    static KySmartPtr<KyRxDictionary> createObject();

    // Keys are compared exactly. Each answers the object that was under the key, or null.
    KyRxObjectPtr getAt(const KyString& key) const;
    KyRxObjectPtr putAt(const KyString& key, KyRxObjectPtr object);
    KyRxObjectPtr remove(const KyString& key);

private:
    using Entry = std::pair<const KyString, KyRxObjectPtr>;

    std::map<KyString, KyRxObjectPtr, std::less<>, KyStdAllocator<Entry>> m_objects;
};

// Where modules publish their services while they run.
KY_EXPORT KySmartPtr<KyRxDictionary> kyrxServiceDictionary();
