// The instance behind a List2d.

#pragma once

#include "host/sdai/aggregates/list_instance.h"

namespace KyDAI {

// Appends the members of `row`, which may be null or nil, to `rows` as one array. Answers true.
template <class T>
bool appendInnerArray(const Aggr* row, KyArray<KyArray<T>>& rows) {
    using Ordered = AggrOrdered::AggrOrderedInstance<T>;
    // A null or empty row still adds an empty array, so the arrays keep the number and order of
    // the rows.
    rows.push_back(row && !row->empty() ? row->instance<Ordered>()->members() : KyArray<T>());
    return true;
}

template <class Row>
class KY_EXPORT List2d<Row>::List2dInstance final : public List<Aggr*>::ListInstance {
public:
    // The signature only tells that this is a list of Aggr*, the same for every Row. The nil
    // instance differs for each Row, so its address identifies the type. The nil instance itself
    // has that address too and has to be ruled out.
    static bool isClassOf(const AggrInstance& instance) noexcept {
        return instance.defaultInstance() == List2d::defaultInstance() && !instance.isNil();
    }

    AggrInstance* createEmptyInstance() const override { return new List2dInstance; }
    AggrInstance* defaultInstance() const noexcept override { return List2d::defaultInstance(); }

    // Rows of another type are not copied.
    void copyFrom(const AggrInstance* other) override {
        if (other && isClassOf(*other))
            ListInstance::copyFrom(other);
    }

    // Compares rows by content, not by address. Two null rows are equal, a null row and an empty
    // one are not.
    bool isEqualTo(const AggrInstance* other) const override {
        return other && isClassOf(*other) &&
               std::ranges::equal(members(), membersOf(*other), [](const Aggr* a, const Aggr* b) {
                   return a && b ? *a == *b : a == b;
               });
    }

    // Copies the rows, which may be this list's own. Null ones are left out, nil ones become empty.
    bool setArray(KyArray<Aggr*> rows) override {
        // Everything is copied out before setRows replaces a row, as the rows handed in may be the
        // ones replaced.
        KyArray<KyArray<Element>> contents;
        for (const Aggr* row : std::as_const(rows)) {
            if (row)
                contents.push_back(row->isNil() ? KyArray<Element>() : *row->getArray<Element>());
        }
        setRows(contents);
        return true;
    }

    // Builds the new rows in a second instance and swaps at the end, so an exception on the way
    // leaves this list unchanged. The former rows go with `aside`.
    void setRows(const KyArray<KyArray<Element>>& contents) {
        List2dInstance aside;
        // Comes before the loop so that push_back need not grow the array while a released row has
        // no owner.
        aside.m_members.reserve(contents.size());
        for (const KyArray<Element>& content : contents) {
            aside.m_members.push_back(newRow().release());
            aside.members().last()->setArray(content);
        }
        m_members.swap(aside.m_members);
    }

    using ListInstance::addByIndex;

    // A row cannot be added by value.
    virtual void addByIndex(int, const Row&) { refuseHere(Refusals::kNotOffered, "addByIndex"); }

    void addAggregateInstanceByIndex(int index, Aggr*& created) override {
        created = nullptr;
        // ListInstance::addByIndex would check too, but the exception would then name that
        // function.
        if (!admitsAddingAt(index))
            refuseHere(Refusals::kBadIndex, "addAggregateInstanceByIndex");
        std::unique_ptr<Aggr> row = newRow();
        ListInstance::addByIndex(index, row.get());
        // Released only once the list holds the row; until then an exception deletes it. The row
        // is still nil, unlike one from createAggrInstanceByIndex.
        created = row.release();
    }

    void createAggrInstanceByIndex(int index, Aggr*& created) override {
        created = nullptr;
        indexCheck(index);
        std::unique_ptr<Aggr> row = newRow();
        if (!row->createEmpty())
            refuseHere(Refusals::kRowNotMade, "createAggrInstanceByIndex");
        // Deletes the row that was at `index`, so pointers to it are no longer valid. An index
        // equal to the count passes the check above and appends.
        putByIndex(index, row.get());
        created = row.release();
    }

private:
    static std::unique_ptr<Aggr> newRow() {
        return std::unique_ptr<Aggr>(newHandle(Row::defaultInstance()));
    }

    [[noreturn]] static void refuseHere(Refusal refusal, const char* operation) {
        refuse(refusal, {"KyDAI::List2d<class KyDAI::List<", kSpelling<Element>,
                         "> >::List2dInstance::", operation});
    }
};

template <class Row>
bool List2d<Row>::getArrays(KyArray<KyArray<Element>>& rows) const {
    // A nil list adds nothing, while a null row in a list that is not nil adds an empty array.
    if (!isNil()) {
        for (const Aggr* row : *getArray<Aggr*>())
            appendInnerArray(row, rows);
    }
    return true;
}

template <class Row>
void List2d<Row>::setArrays(const KyArray<KyArray<Element>>& rows) {
    List2d aside;
    // A new List2d is nil and has no List2dInstance to fill. Working on it and swapping last keeps
    // the old rows if something throws.
    aside.createEmpty();
    aside.template instance<List2dInstance>()->setRows(rows);
    swap(aside);
}

} // namespace KyDAI
