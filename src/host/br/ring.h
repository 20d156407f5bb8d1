// One round of a ring of entities, as a range of handles for a plain loop. It owns nothing.

#pragma once

#include <cstddef>
#include <iterator>

// The entities of the kind `Handle` that `next` of an `Owner` goes through.
template <class Handle, class Owner>
class KyBrRing {
    using Entity = typename Handle::Interface;

public:
    class Iterator {
    public:
        using value_type = Handle;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const Owner& owner) : m_owner(&owner) {
            owner.next(static_cast<const Entity*>(nullptr), m_current);
            m_first = m_current;
        }

        Handle operator*() const { return Handle(m_current); }

        Iterator& operator++() {
            m_owner->next(m_first, m_current);
            if (m_current == m_first)
                m_current = nullptr;
            return *this;
        }
        void operator++(int) { ++*this; }

        bool operator==(std::default_sentinel_t) const { return m_current == nullptr; }

    private:
        const Owner* m_owner;
        const Entity* m_first = nullptr;
        Entity* m_current = nullptr;
    };

    explicit KyBrRing(const Owner& owner) : m_owner(&owner) {}

    Iterator begin() const { return Iterator(*m_owner); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Owner* m_owner;
};
