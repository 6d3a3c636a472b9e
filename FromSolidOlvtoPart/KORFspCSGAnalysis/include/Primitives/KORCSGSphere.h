#ifndef KORCSGSphere_h
#define KORCSGSphere_h

#include "KORCSGRevol.h"

// A legacy sphere, solid or hollow: centre, outer radius and inner radius (0 when solid). The outer
// half disc is turned into a shaft or groove; the inner one, when there is one, the other way.
class KORCSGSphere : public KORCSGRevol
{
  KORDeclareClass

public:
  KORCSGSphere(int iJele, KORCSGSolid* iSolid);
  ~KORCSGSphere() override;

  // 1 when the outer and, for a hollow sphere, the inner revolution were built.
  int Migre(int iPolarity) override;
  // The half circle of the outer (1) or inner (2) radius closed by the axis; null for the inner
  // profile of a solid sphere.
  KORISketch_var CreateSketch(int iProfile) override;
};

#endif
