#include "host/br/interfaces.h"

// Defined here so that the run-time type information of each interface is this library's.
KyIBrEntity::~KyIBrEntity() = default;
KyIBrFile::~KyIBrFile() = default;
KyIBrBrep::~KyIBrBrep() = default;
KyIBrComplex::~KyIBrComplex() = default;
KyIBrShell::~KyIBrShell() = default;
KyIBrFace::~KyIBrFace() = default;
KyIBrLoop::~KyIBrLoop() = default;
KyIBrCoedge::~KyIBrCoedge() = default;
KyIBrEdge::~KyIBrEdge() = default;
KyIBrVertex::~KyIBrVertex() = default;
