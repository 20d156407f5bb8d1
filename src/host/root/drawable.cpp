#include "host/root/drawable.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyGiDrawable, KyRxObject, u"KyGiDrawable", nullptr)
