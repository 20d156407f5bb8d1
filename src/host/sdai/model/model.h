// A population of instances of one schema. It holds a reference to each of them and to the schema,
// and keeps the schema's module from being unloaded.
//
// Different models may be used on different threads. Several threads may read one model while none
// changes it or its instances. Handing out the selects of an aggregate by address, as its iterators
// and the getters of wrapper arrays do, counts as a change.

#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string_view>

#include "host/sdai/dictionary/schema_module.h"
#include "host/sdai/model/application_instance.h"
#include "host/sdai/model/model_companion.h"

namespace KyDAI {

class KY_EXPORT StubTable;

// The HEADER section of a STEP file.
struct FileHeader {
    KyAnsiString schemaName; // The first name in FILE_SCHEMA.
    KyAnsiString records;    // As they are written, a line each. Empty in a new model.
};

class KY_EXPORT Model : public KyRxObject {
public:
    KY_RX_CLASS(Model);

    // Walks the instances in the order of their numbers. Appending and erasing do not disturb it.
    class InstanceIterator {
    public:
        using value_type = ApplicationInstance*;
        using difference_type = std::ptrdiff_t;

        InstanceIterator() = default;
        explicit InstanceIterator(const Model& model) : m_stubs(&model.m_stubs) { skipErased(); }

        ApplicationInstance* operator*() const { return (*m_stubs)[m_index]->instance; }
        InstanceIterator& operator++() {
            ++m_index;
            skipErased();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_index == m_stubs->size(); }

    private:
        void skipErased() {
            while (m_index < m_stubs->size() && !**this)
                ++m_index;
        }

        const KyVector<KyDbStub*>* m_stubs = nullptr;
        std::size_t m_index = 0;
    };

    // An empty model, open read-write. The first answers null if the host has no such schema.
    static KySmartPtr<Model> createObject(const KyAnsiString& name, std::string_view schemaName);
    static KySmartPtr<Model> createObject(const KyAnsiString& name, BoundSchema schema);

    ~Model() override;

    const KyAnsiString& name() const noexcept { return m_name; }
    const FileHeader& header() const noexcept { return m_header; }
    SchemaPtr underlyingSchema() const noexcept;

    SdaiAccessMode mode() const noexcept;
    void setMode(SdaiAccessMode mode) noexcept;

    // Case does not matter. Null if the schema has no such entity.
    Entity* getEntityDefinition(std::string_view entityName) const noexcept;

    // A new instance that is not in the model yet; null if the entity is unknown or abstract.
    ApplicationInstancePtr createEntityInstance(std::string_view entityName) const;
    ApplicationInstancePtr createEntityInstance(const Entity* entity) const;

    // Gives the instance the number after the highest there has been. Throws DaiException: 180
    // unless the model is read-write; 340 if the instance is null, is of another schema or has been
    // in a model; 1000 if no number is left.
    KyDAIObjectId appendEntityInstance(ApplicationInstancePtr instance);

    // Drops the model's reference. References to the instance stay where they are, and count as
    // unset. Throws DaiException: 180 unless the model is read-write; 320 if it is not in it.
    void eraseEntityInstance(KyDAIObjectId id);

    // Null if the model has no instance of that number.
    KyDAIObjectId findInstance(std::int64_t number) const noexcept;

    std::size_t instanceCount() const noexcept { return m_instanceCount; }

    // for (KyDAI::ApplicationInstance* instance : model->instances())
    auto instances() const {
        return std::ranges::subrange(InstanceIterator(*this), std::default_sentinel);
    }

    // Null until one is set. Setting one lets go of the former.
    ModelCompanion* companion() const noexcept { return m_companion.get(); }
    void setCompanion(KySmartPtr<ModelCompanion> companion) noexcept;

protected:
    Model(const KyAnsiString& name, BoundSchema schema);

private:
    friend class Loader;

    void attach(KyDbStub& stub, ApplicationInstancePtr instance);
    void detach(KyDbStub& stub) noexcept;

    KyAnsiString m_name;
    FileHeader m_header;
    KySmartPtr<StubTable> m_table;
    KyVector<KyDbStub*> m_stubs; // By number, the erased ones too.
    std::size_t m_instanceCount = 0;
    KySmartPtr<ModelCompanion> m_companion;
};

using ModelPtr = KySmartPtr<Model>;

} // namespace KyDAI
