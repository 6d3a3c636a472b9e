#include "KORCSGSolid.h"

#include "KORCSGError.h"
#include "KORListPtrKORFormat.h"

// The conversion of the solid into part features and its check; built on the tree, the nodes'
// migrations and the reports.

KORStatusOutPut KORCSGSolid::GetGeometryStatus(const KORFormat*, KORListValKORUnicodeString&)
{
  KORCSGRaiseImpossible();
}

KORListValKORBaseUnknown_var KORCSGSolid::ConvertEntity(const KORListPtrKORFormat*, const KORIContainer*)
{
  KORCSGRaiseImpossible();
}

int KORCSGSolid::Migre()
{
  KORCSGRaiseImpossible();
}
