#ifndef KORCSGTorus_h
#define KORCSGTorus_h

#include "KORCSGRevol.h"

// A legacy torus: centre, axis, distance from the axis to the tube's centre and the tube's radius. Its
// profile is the tube's circle beside the axis.
class KORCSGTorus : public KORCSGRevol
{
  KORDeclareClass

public:
  KORCSGTorus(int iJele, KORCSGSolid* iSolid);
  ~KORCSGTorus() override;

  KORISketch_var CreateSketch(int iProfile) override;
};

#endif
