/*
 * Implements the handle by forwarding to the virtual methods of its instance, and manages the
 * lifetime of that instance. Operations that replace the whole content build a second handle and
 * swap it in, so an exception leaves the old content in place and the destructor of the second
 * handle frees what is no longer needed. The typed operations first check the class of the
 * instance, which also turns away a nil one.
 */
#include "host/sdai/aggregates/aggr.h"

#include "host/sdai/aggregates/list_instance.h"
#include "host/sdai/aggregates/set_instance.h"

namespace KyDAI {

// Delegating first makes this a complete, nil handle. If filling throws, the destructor therefore
// still runs and frees the new instance.
Aggr::Aggr(const Aggr& other) : Aggr(other.m_instance->defaultInstance()) {
    if (!other.isNil()) {
        m_instance = m_instance->createEmptyInstance();
        m_instance->fillFrom(*other.m_instance);
    }
}

// Leaves `other` nil but of its own type, so it stays usable. Nothing is allocated, which lets
// this be noexcept.
Aggr::Aggr(Aggr&& other) noexcept : Aggr(other.m_instance->defaultInstance()) {
    swap(other);
}

Aggr& Aggr::operator=(const Aggr& other) {
    if (this == &other)
        return *this;
    // Starts from this handle's nil instance, not from that of `other`: the new instance then has
    // this aggregate's type and bounds, and only the members come from `other`.
    Aggr copy(m_instance->defaultInstance());
    if (!other.isNil()) {
        copy.createEmpty();
        copy.m_instance->fillFrom(*other.m_instance);
    }
    swap(copy);
    return *this;
}

// The nil instance is shared by all nil handles of the type and must not be deleted.
Aggr::~Aggr() {
    if (!isNil())
        delete m_instance;
}

bool Aggr::isNil() const noexcept {
    return m_instance->isNil();
}

AggrType Aggr::aggrType() const noexcept {
    return m_instance->aggrType();
}

int Aggr::getMemberCount() const noexcept {
    return m_instance->getMemberCount();
}

int Aggr::getLowerBound() const noexcept {
    return m_instance->getLowerBound();
}

int Aggr::getUpperBound() const noexcept {
    return m_instance->getUpperBound();
}

// Works on a nil handle too, since a nil instance can also create an empty one of its type. The
// former instance goes with `fresh`.
bool Aggr::createEmpty() {
    Aggr fresh(m_instance->createEmptyInstance());
    swap(fresh);
    return true;
}

void Aggr::clear() noexcept {
    Aggr nil(m_instance->defaultInstance());
    swap(nil);
}

KySharedPtr<Iterator> Aggr::createIterator() {
    return m_instance->createIterator(this);
}

KySharedPtr<ConstIterator> Aggr::createConstIterator() const {
    return m_instance->createConstIterator(this);
}

bool Aggr::operator==(const Aggr& other) const {
    return m_instance->isEqualTo(other.m_instance);
}

// Throws for a nil aggregate, so callers test isNil() first. The pointer leads into the instance
// and does not outlive it.
template <class T>
const KyArray<T>* Aggr::getArray() const {
    return &checkedInstance<AggrInstanceCommon<T>>().members();
}

template <class T>
bool Aggr::setArray(KyArray<T> members) {
    if (!isNil())
        return checkedInstance<AggrInstanceCommon<T>>().setArray(std::move(members));

    // The nil instance cannot hold members, so a new one is filled first. If it refuses them, it
    // is freed with `fresh` and this handle stays nil.
    Aggr fresh(m_instance->createEmptyInstance());
    const bool taken = fresh.checkedInstance<AggrInstanceCommon<T>>().setArray(std::move(members));
    if (taken)
        swap(fresh);
    return taken;
}

// The instance pointer needs no null test here or below: for classes other than
// AggrInstanceCommon, instance() throws instead of answering null.
template <class T>
const T& Aggr::getByIndex(int index) const {
    return instance<AggrOrdered::AggrOrderedInstance<T>>()->getByIndex(index);
}

template <class T>
void Aggr::putByIndex(int index, const T& value) {
    instance<AggrOrdered::AggrOrderedInstance<T>>()->putByIndex(index, value);
}

template <class T>
void Aggr::addByIndex(int index, const T& value) {
    instance<typename List<T>::ListInstance>()->addByIndex(index, value);
}

// The answer is true whenever it returns; failure shows only as an exception.
template <class T>
bool Aggr::removeByIndex(int index) {
    instance<typename List<T>::ListInstance>()->removeByIndex(index);
    return true;
}

template <class T>
bool Aggr::addOnce(const T& value) {
    return instance<AggrUnordered::AggrUnorderedInstance<T>>()->add(value);
}

// The member templates are defined in this source file alone, so a member type used elsewhere has
// to be listed below, or its calls do not link.
#define KY_INSTANTIATE_ACCESS(T)                                                                   \
    template const KyArray<T>* Aggr::getArray() const;                                             \
    template bool Aggr::setArray(KyArray<T>);                                                      \
    template T const& Aggr::getByIndex<T>(int) const;                                              \
    template void Aggr::putByIndex<T>(int, T const&);                                              \
    template void Aggr::addByIndex<T>(int, T const&);                                              \
    template bool Aggr::removeByIndex<T>(int);                                                     \
    template bool Aggr::addOnce<T>(T const&)

KY_INSTANTIATE_ACCESS(int);
KY_INSTANTIATE_ACCESS(double);
KY_INSTANTIATE_ACCESS(KyAnsiString);
KY_INSTANTIATE_ACCESS(KyDAIObjectId);
KY_INSTANTIATE_ACCESS(Select);
KY_INSTANTIATE_ACCESS(Aggr*);

} // namespace KyDAI
