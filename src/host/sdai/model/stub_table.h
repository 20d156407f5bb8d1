// The stubs of a model. They never move and are never reused, which is what makes the identifier
// of an erased instance safe to hold.
//
// An instance that leaves its model, by being erased or by outliving it, holds a reference to the
// table: its attributes still have identifiers in them, and its code is in the schema's module.

#pragma once

#include <atomic>
#include <deque>

#include "host/root/ref_count.h"
#include "host/sdai/dictionary/schema_module.h"
#include "host/sdai/model/stub.h"

namespace KyDAI {

class KY_EXPORT StubTable final : public StubOwner, public KyAllocated {
public:
    StubTable(Model& owner, BoundSchema boundSchema)
        : StubOwner{&owner, SdaiAccessMode::ReadWrite, s_nextSerial++},
          m_schema(std::move(boundSchema)) {}

    static StubTable& of(const KyDbStub& stub) { return static_cast<StubTable&>(*stub.owner); }

    void addRef() noexcept { m_references.add(); }
    void release() noexcept {
        if (m_references.drop())
            delete this;
    }

    const SchemaPtr& schema() const noexcept { return m_schema.schema; }

    KyDbStub& add(std::int64_t number) {
        return m_stubs.emplace_back(KyDbStub{number, nullptr, this});
    }

private:
    static inline std::atomic<std::uint64_t> s_nextSerial = 0;

    KyRefCount m_references;
    BoundSchema m_schema;
    std::deque<KyDbStub, KyStdAllocator<KyDbStub>> m_stubs;
};

} // namespace KyDAI
