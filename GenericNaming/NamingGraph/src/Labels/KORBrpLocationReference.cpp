#include "KORBrpLocation.h"

// PENDING: naming references arrive with the host's naming library.
KORNamingReference* KORBrpLocation::GetNamingReference(const KORINamingContext_var&) const { return nullptr; }
KORBrpLocation* KORBrpLocation::BuildFromReference(KORNamingReference*, const KORINamingContext_var&) { return nullptr; }
