/*
 * Answers a shell's complex with the first that the file gives, and steps through its faces over a
 * ring of the CfsFaces list.
 */
#include "shellwright/adaptor/br_shell.h"

#include "shellwright/adaptor/br_face.h"

namespace KyIfc {

KyIBrComplex* KyIfcBrShell::complex() const {
    KyIBrComplex* only = nullptr;
    required(file()).next(nullptr, only);
    return only;
}

void KyIfcBrShell::next(const KyIBrFace* start, KyIBrFace*& current) const {
    advance<KyIfcBrFace>(m_faces.over(faceIds()), start, current);
}

KyArray<KyDAIObjectId> KyIfcBrShell::faceIds() const {
    return read<KyArray<KyDAIObjectId>>(KyIfcAttribute::CfsFaces);
}

} // namespace KyIfc
