#ifndef KORMmMovable_h
#define KORMmMovable_h

#include "KORClassMacros.h"
#include "KORFeature.h"

class KORMathTransformation;

// A feature of the part container that moves (a body, a hybrid-shape feature, a datum), served as
// KORIMove by each kind: its attribute "Placement" holds the 12 coefficients of the transformations
// applied so far (none: where it was made).
class KORMmMovable : public KORFeature
{
  KORDeclareClass

public:
  KORMmMovable(const char* iType, const char* iName);

  // KORIMove.
  int Move(const KORMathTransformation& iTransformation);
  // The placement so far; false when the feature was never moved.
  bool GetPlacement(KORMathTransformation& oPlacement) const;
};

#endif
