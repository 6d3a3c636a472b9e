#ifndef KORGeometricObjectsErrorTables_h
#define KORGeometricObjectsErrorTables_h

#include "KORErrorTemplate.h"
#include "KORError.h"

#include <span>

// The message tables of the two modeler error classes that select their message by id, as written
// (templates) and as coded for the error framework (rows). Row n of a table has the id 0x20000 + n.
class KORGeometricObjectsErrorTables
{
public:
  static std::span<const KORErrorTemplate> InputTemplates();
  static std::span<const KORErrorTemplate> InternalTemplates();
  static std::span<const KORErrDsc> InputRows();
  static std::span<const KORErrDsc> InternalRows();
};

#endif
