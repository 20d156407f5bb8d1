// The instances behind a ListTyped and a SetTyped.

#pragma once

#include "host/sdai/aggregates/list_instance.h"
#include "host/sdai/aggregates/set_instance.h"

namespace KyDAI {

// Ties `Instance`, a list or a set of selects behind the handle class `Handle`, to one select type.
template <class Instance, class Handle, class Provider>
class KY_EXPORT SelectTypedInstance : public Instance {
public:
    static bool isClassOf(const Aggr::AggrInstance& instance) noexcept {
        return instance.defaultInstance() == Handle::defaultInstance() && !instance.isNil();
    }

    Aggr::AggrInstance* defaultInstance() const noexcept final { return Handle::defaultInstance(); }

    // Goes by the schema type alone, not by what the select holds.
    virtual bool checkSelectType(const Select& value) const {
        return value.getSchemaType() == Provider::SchemaType();
    }

    bool setArray(KyArray<Select> content) final {
        const auto admitted = [&](const Select& value) { return checkSelectType(value); };
        return std::ranges::all_of(std::as_const(content), admitted) &&
               Instance::setArray(std::move(content));
    }

    // putByIndex checks nothing, and what it has let in belongs in a copy too.
    void fillFrom(const Aggr::AggrInstance& original) final {
        Instance::setArray(this->membersOf(original));
    }

    Select startValue() const final { return Select(Provider::SchemaType()); }
};

template <class T, class Provider>
class KY_EXPORT ListTyped<T, Provider>::ListTypedInstance final
    : public SelectTypedInstance<typename List<T>::ListInstance, ListTyped, Provider> {
public:
    KySharedPtr<Iterator> createIterator(Aggr* handle) override {
        return newIterator<ListTyped>(handle);
    }

    Aggr::AggrInstance* createEmptyInstance() const override { return new ListTypedInstance; }

    void addByIndex(int index, const T& value) override {
        if (this->checkSelectType(value))
            List<T>::ListInstance::addByIndex(index, value);
    }
};

template <class T, class Provider>
class KY_EXPORT SetTyped<T, Provider>::SetTypedInstance final
    : public SelectTypedInstance<typename Set<T>::SetInstance, SetTyped, Provider> {
public:
    Aggr::AggrInstance* createEmptyInstance() const override { return new SetTypedInstance; }

    bool add(const T& value) override {
        return this->checkSelectType(value) && Set<T>::SetInstance::add(value);
    }
};

} // namespace KyDAI
