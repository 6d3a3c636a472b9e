#include "KORPPointTOV.h"
#include "KORTOVClassTailImpl.h"

KORImplementTOVMetaClass(KORPPointTOV, KORGeometryTOV)

KORPPointTOV::KORPPointTOV() : _nextSubscriber(nullptr), _previousSubscriber(nullptr) {}

KORPPointTOV::~KORPPointTOV() = default;
