#ifndef KORCircularSweep_h
#define KORCircularSweep_h

#include "KORSurface.h"

class KORMathSetOfPointsNDWithVectors;

extern const IID IID_KORCircularSweep;

// A circular sweep.
class KORCircularSweep : public KORSurface
{
  KORDeclareInterface(KORCircularSweep)

public:
  virtual KORMathSetOfPointsNDWithVectors* GetCreationPoints() const = 0;
};

KORDeclareHandler(KORCircularSweep, KORSurface);

#endif
