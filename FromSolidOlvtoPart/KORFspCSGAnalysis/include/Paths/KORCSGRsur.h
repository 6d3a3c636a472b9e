#ifndef KORCSGRsur_h
#define KORCSGRsur_h

#include "KORCSGPath.h"

// A rolling-surface path: a face of its support, restricted by its start limits when that label can
// be built.
class KORCSGRsur : public KORCSGPath
{
public:
  KORCSGRsur(int iJele, KORCSGSolid* iSolid, int iOwnerJfc);

  // The face feature (iFlag is not used); null, with the report KO, when it cannot be made.
  KORIMfBRepFeature_var Migre(KORCSGExpression* iExpr, int iFlag) override;
};

#endif
