#ifndef KORCSGVase_h
#define KORCSGVase_h

#include "KORCSGRevol.h"

// A legacy vase: a profile of legacy curves on a plane, turned about an axis between two angles. An
// open profile is closed onto the axis.
class KORCSGVase : public KORCSGRevol
{
  KORDeclareClass

public:
  KORCSGVase(int iJele, KORCSGSolid* iSolid);
  ~KORCSGVase() override;

  // A vase without profile curves is recorded as an error on the solid and raises "Impossible".
  void InitInternalValues() override;
  // The legacy angle 1 (start) or 2 (end), in degrees; a refused read raises "Impossible".
  double GetAngle(int iRank) override;
  KORISketch_var CreateSketch(int iProfile) override;

  // The domain word of the element: 0 for an open profile. Raises "Impossible" when the element holds
  // no such word.
  int GetNdom();
  int GetNbDomainElements() const { return _domainCount; }

private:
  void ReadProfile();

  int _domainCount = 0;
  int* _domainElements = nullptr;
  double* _profileFrame = nullptr;
};

#endif
