// Walks a sequence of values once, on one thread at a time:
//
//     for (; iterator && !iterator->done(); iterator->next())
//         use(iterator->current());

#pragma once

#include "host/root/rx_object.h"
#include "host/root/rx_value.h"

class KY_EXPORT KyRxValueIterator : public KyRxObject {
public:
    KY_RX_CLASS(KyRxValueIterator);

    virtual bool done() const = 0;

    // Moves on, and answers whether there is a value there. Once done, it stays so.
    virtual bool next() = 0;

    // The void value once done.
    virtual KyRxValue current() const = 0;
};

using KyRxValueIteratorPtr = KySmartPtr<KyRxValueIterator>;
