#include "KORCldCellTOV.h"

#include "KORTOVClassTailImpl.h"

KORImplementTOVMetaClass(KORCldCellTOV, KORCldGenEntityTOV)

KORCldCellTOV::KORCldCellTOV() = default;

KORCldCellTOV::~KORCldCellTOV() = default;
