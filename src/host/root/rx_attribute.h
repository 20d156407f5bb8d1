// Attributes: notes on a member that tell a generic tool how to present it. They never change, so
// any thread may read them.

#pragma once

#include <cstddef>

#include "host/root/ky_string.h"
#include "host/root/result.h"
#include "host/root/rx_object.h"

class KY_EXPORT KyRxAttribute : public KyRxObject {
public:
    KY_RX_CLASS(KyRxAttribute);
};

using KyRxAttributePtr = KySmartPtr<KyRxAttribute>;

// The attributes of one member, in the order in which they were added.
class KY_EXPORT KyRxAttributeCollection {
public:
    // Keeps a reference. Answers InvalidInput for null, and throws std::bad_alloc.
    KyResult add(const KyRxAttribute* attribute);

    std::size_t size() const noexcept { return m_attributes.size(); }
    auto begin() const noexcept { return m_attributes.begin(); }
    auto end() const noexcept { return m_attributes.end(); }

private:
    KyVector<KySmartPtr<const KyRxAttribute>> m_attributes;
};

// The heading under which a member is shown, and its weight there.
class KY_EXPORT KyRxUiPlacementAttribute : public KyRxAttribute {
public:
    KY_RX_CLASS(KyRxUiPlacementAttribute);

    static KyRxAttributePtr createObject(const KyString& category, unsigned weight);

    const KyString& category() const noexcept { return m_category; }
    unsigned weight() const noexcept { return m_weight; }

protected:
    KyRxUiPlacementAttribute(const KyString& category, unsigned weight) noexcept
        : m_category(category), m_weight(weight) {}

private:
    KyString m_category;
    unsigned m_weight;
};

// A few words on a member. The two numbers are for a tool that has translations: which text this
// is, and in which catalogue.
class KY_EXPORT KyRxDescriptionAttribute : public KyRxAttribute {
public:
    KY_RX_CLASS(KyRxDescriptionAttribute);

    static KyRxAttributePtr createObject(const KyString& text, unsigned textNumber,
                                         unsigned catalogue);

    const KyString& text() const noexcept { return m_text; }
    unsigned textNumber() const noexcept { return m_textNumber; }
    unsigned catalogue() const noexcept { return m_catalogue; }

protected:
    KyRxDescriptionAttribute(const KyString& text, unsigned textNumber, unsigned catalogue) noexcept
        : m_text(text), m_textNumber(textNumber), m_catalogue(catalogue) {}

private:
    KyString m_text;
    unsigned m_textNumber;
    unsigned m_catalogue;
};
