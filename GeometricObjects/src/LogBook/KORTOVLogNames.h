#ifndef KORTOVLogNames_h
#define KORTOVLogNames_h

#include "KORString.h"
#include "KORTOVLogBook.h"

class KORBaseUnknown;
class KORGeometry;

namespace KORTOVLogNames
{
// The name of a logged object; for a geometry without a stored name, its persistent name.
KORString LoggedName(const KORBaseUnknown* iObject);
// The name by which replay text refers to a geometry: its logged name, or its persistent name.
KORString ReferenceOf(const KORGeometry* iGeometry);
// The stream the log items are written to.
inline KORTOVOutput& Out() { return KORTOVLogBook::GetStream(); }
} // namespace KORTOVLogNames

#endif
