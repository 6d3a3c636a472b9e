#include "Modeler/KORMmQEFJoin.h"

#include "KORIQEFAssemble.h"
#include "TIE_KORIQEFAssemble.h"

KORImplementClass(KORMmQEFJoin, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIQEFAssemble, KORMmQEFJoin)

KORMmQEFJoin::KORMmQEFJoin() : KORFeature(KORUnicodeString("Join"), KORUnicodeString("")) {}
