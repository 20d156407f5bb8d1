// The instance behind a Set.

#pragma once

#include "host/sdai/aggregates/aggr_instance.h"
#include "host/sdai/aggregates/set.h"

namespace KyDAI {
namespace AggrUnordered {

template <class T>
class KY_EXPORT AggrUnorderedInstance : public Aggr::AggrInstanceCommon<T>,
                                        public Aggr::UnorderedLogic {
public:
    static bool isClassOf(const Aggr::AggrInstance& instance) noexcept {
        const AggrSignature found = instance.signature();
        return found.holds<T>() && found.kind == AggrType::Set;
    }

    // Each answers whether it has changed the aggregate.
    virtual bool add(const T& value) = 0;
    virtual bool remove(const T& value) = 0;

    Aggr::UnorderedLogic* unorderedLogic() noexcept final { return this; }

    bool addKyRxValue(const KyRxValue& value) final {
        T converted = this->startValue();
        return value >> converted && add(converted);
    }
    bool removeKyRxValue(const KyRxValue& value) final {
        T converted = this->startValue();
        return value >> converted && remove(converted);
    }
};

} // namespace AggrUnordered

template <class T>
class KY_EXPORT Set<T>::SetInstance : public AggrUnordered::AggrUnorderedInstance<T> {
public:
    KySharedPtr<Iterator> createIterator(Aggr* handle) final { return newIterator<Set>(handle); }
    KySharedPtr<ConstIterator> createConstIterator(const Aggr* handle) const final {
        return newConstIterator<Set>(handle);
    }

    int getLowerBound() const noexcept final { return 0; }
    int getUpperBound() const noexcept final {
        return m_members.empty() ? -1 : this->getMemberCount();
    }

    AggrInstance* createEmptyInstance() const override { return new SetInstance; }
    AggrInstance* defaultInstance() const noexcept override { return Set::defaultInstance(); }
    AggrSignature signature() const noexcept final {
        return {AggrSignature::kMembers<T>, AggrType::Set};
    }

    bool setArray(KyArray<T> content) override {
        kySortUnique(content);
        m_members.swap(content);
        return true;
    }

    bool add(const T& value) override {
        const T* place = placeOf(value);
        if (isAt(place, value))
            return false;
        m_members.insert(place, value);
        return true;
    }

    bool remove(const T& value) final {
        const T* place = placeOf(value);
        if (!isAt(place, value))
            return false;
        m_members.erase(place);
        return true;
    }

protected:
    using Aggr::AggrInstanceCommon<T>::m_members;

private:
    // Most values come in ascending order, so the end is tried first.
    const T* placeOf(const T& value) const {
        if (m_members.empty() || m_members.last() < value)
            return m_members.end();
        return std::lower_bound(m_members.begin(), m_members.end(), value);
    }

    bool isAt(const T* place, const T& value) const {
        return place != m_members.end() && *place == value;
    }
};

} // namespace KyDAI
