#ifndef KORMinimizePtSur_h
#define KORMinimizePtSur_h

#include "KORMathMinimizeXY.h"

class KORMathFunctionXY;
class KORMathInterval;

// The minima of |S(u, v) - P|^2 on a patch. The search step works on the coordinate functions rather
// than on the squared distance: a box is dropped as soon as one coordinate's gap to P already puts it
// above the best value, before any slope is evaluated; the boxes left are contracted by interval
// Newton steps or quartered, four levels deep, after which a small grid search ends the box.
class KORMinimizePtSur : public KORMathMinimizeXY
{
public:
  // iDistance is the squared distance to (iPx, iPy, iPz) of the surface (iX, iY, iZ); all are
  // borrowed and must outlive the minimiser.
  KORMinimizePtSur(const KORMathFunctionXY* iDistance, double iPx, double iPy, double iPz,
                   const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ);

  // With FlagIntervalSearch and a function serving all interval forms (0x70), the coordinate-wise
  // search; else the base step.
  KORMathDiagnostic FMinimize(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioSolutions, long iFlags,
                              double& ioBest, long iSamplesX, long iSamplesY) override;

  // 0: nothing in this box can be a better minimum; 1: handled; 2: depth limit reached.
  int RFMinimize(const KORMathInterval& iU, const KORMathInterval& iV, KORMathSetOfPointsND& ioSolutions,
                 long iFlags, double& ioBest, int iDepth);

  static constexpr int MaxDepth = 4;

private:
  double _point[3];
  const KORMathFunctionXY* _coordinates[3];
};

#endif
