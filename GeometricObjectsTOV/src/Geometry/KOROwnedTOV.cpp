#include "KOROwnedTOV.h"
#include "KORTOVClassTailImpl.h"

KORImplementTOVMetaClass(KOROwnedTOV, KORGeometryTOV)

KOROwnedTOV::KOROwnedTOV() = default;

KOROwnedTOV::KOROwnedTOV(const KOROwnedTOV& iOther) = default;

KOROwnedTOV& KOROwnedTOV::operator=(const KOROwnedTOV& iOther) = default;

KOROwnedTOV::~KOROwnedTOV() = default;
