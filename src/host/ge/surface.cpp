#include "host/ge/surface.h"

KyGeSurface::~KyGeSurface() = default;

KyGeAnalyticSurface::~KyGeAnalyticSurface() = default;
