/*
 * Steps through its own copy of an identifier array by position, which init() sets back to the
 * first.
 */
#include "host/sdai/model/object_id_iterator.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyDAIObjectIdIterator, KyRxValueIterator, u"KyDAIObjectIdIterator", nullptr)

void KyDAIObjectIdIterator::init(const KyArray<KyDAIObjectId>& identifiers) noexcept {
    m_identifiers = identifiers;
    m_position = 0;
}

bool KyDAIObjectIdIterator::done() const {
    return m_position == m_identifiers.size();
}

bool KyDAIObjectIdIterator::next() {
    // Never steps past the size, so done(), a test for equality, stays true on further calls.
    if (!done())
        ++m_position;
    return !done();
}

KyRxValue KyDAIObjectIdIterator::current() const {
    return done() ? KyRxValue() : KyRxValue(m_identifiers[m_position]);
}
