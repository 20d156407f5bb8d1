/*
 * Gives the complex the one shell that Outer names, whatever the start, and makes that complex
 * together with its B-rep.
 */
#include "shellwright/adaptor/br_body.h"

#include "shellwright/adaptor/br_shell.h"

namespace KyIfc {

void KyIfcBrComplex::next(const KyIBrShell*, KyIBrShell*& current) const {
    current = find<KyIfcBrShell>(read<KyDAIObjectId>(KyIfcAttribute::Outer));
}

KyIfcBrBrep::KyIfcBrBrep(KyIfcAdvancedBrep* parent, KyIBrFile* owningFile)
    : BrObject(parent, owningFile),
      m_complex(std::make_unique<KyIfcBrComplex>(parent, owningFile)) {}

} // namespace KyIfc
