#ifndef KORGeoOpeErrorTables_h
#define KORGeoOpeErrorTables_h

#include "KORError.h"

#include <span>

// The message tables of the two operator error classes that select their message by id, coded for the
// error framework. Row n of a table has the id 0x20000 + n.
std::span<const KORErrDsc> KORGeoOpeInputRows();
std::span<const KORErrDsc> KORGeoOpeInternalRows();

#endif
