// The base of a schema's typed views of a select. A wrapper refers to a select that lives
// elsewhere, and must not outlive it. It checks no access mode.

#pragma once

#include "host/sdai/values/select.h"

namespace KyDAI {

class KY_EXPORT SelectWrapper {
public:
    explicit SelectWrapper(Select& select) noexcept : m_select(&select) {}

    // The select itself, from which the value is read.
    Select& select() const noexcept { return *m_select; }

private:
    Select* m_select;
};

} // namespace KyDAI
