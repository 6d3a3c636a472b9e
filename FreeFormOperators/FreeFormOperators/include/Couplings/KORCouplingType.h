#ifndef KORCouplingType_h
#define KORCouplingType_h

// The kind of a coupling.
enum KORCouplingType
{
  KORParametricCoupling = 0,
  KORCCVParametricCoupling = 1,
  KORIntersectionCoupling = 2,
  KORCurvilinearCoupling = 3,
  KORImposedPointsCoupling = 4
};

#endif
