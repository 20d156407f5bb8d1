// Says how a tool shows a property: as a row among the instance's values, as the instance's
// children in a tree, or both.

#pragma once

#include "host/root/rx_attribute.h"

class KY_EXPORT KyIfcRxDisplayAsAttribute : public KyRxAttribute {
public:
    KY_RX_CLASS(KyIfcRxDisplayAsAttribute);

    static KyRxAttributePtr createObject(bool asRow, bool asChildren);

    bool asRow() const noexcept { return m_asRow; }
    bool asChildren() const noexcept { return m_asChildren; }

protected:
    KyIfcRxDisplayAsAttribute(bool asRow, bool asChildren) noexcept
        : m_asRow(asRow), m_asChildren(asChildren) {}

private:
    bool m_asRow;
    bool m_asChildren;
};
