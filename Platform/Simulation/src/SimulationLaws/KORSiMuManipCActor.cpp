#include "KORSiMuManipCActor.h"

KORSiMuManipCActor* KORSiMuManipCActor::GetManipCActor() { return new KORSiMuManipCActor(); }
