#ifndef KORSystemPCrvPCrv_h
#define KORSystemPCrvPCrv_h

#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXYs.h"

// Common points of two curves of one parameter plane, each given by its (u, v) coordinate functions:
// F1(x) = F3(y), F2(x) = F4(y). The interval search uses the sign of the derivatives for exact ranges
// of monotone pieces; boxes that shrink to the minimal widths look for a point where the curves touch,
// record it among the special points and seed the two nearby crossings from a quadratic model. Curves
// that run together would halve the rectangles along them without end: the solve stops on a budget of
// rectangles, and of minimal ones, which isolated roots never spend.
class KORSystemPCrvPCrv : public KORMathSystemXYs
{
public:
  KORSystemPCrvPCrv(const KORMathFunctionX* iF1, const KORMathFunctionX* iF2, const KORMathFunctionX* iF3,
                    const KORMathFunctionX* iF4, double iTolerance);
  KORSystemPCrvPCrv(const KORSystemPCrvPCrv& iOther) = default;
  KORSystemPCrvPCrv& operator=(const KORSystemPCrvPCrv& iOther) = default;
  ~KORSystemPCrvPCrv() override = default;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

  // The same system on four other functions, with the state of the last solve cleared: one system
  // serves many pairs of arcs, its solver's workspace kept.
  void Rebind(const KORMathFunctionX* iF1, const KORMathFunctionX* iF2, const KORMathFunctionX* iF3,
              const KORMathFunctionX* iF4, double iTolerance);

  // The touching points (x, y) met during the solve, owned by the system.
  KORMathSetOfPointsND* GetSpecialPoints() { return &_specialPoints; }
  // True when the solve stopped on its budget of rectangles or of minimal rectangles: the curves run
  // together there (or come too close for the search to tell), and the roots found are not all.
  bool IsExhausted() const { return _exhausted; }

protected:
  long RSolve(const KORMathInterval2D& iBox, long iMode, const KORMathInterval& iR1, const KORMathInterval& iR2,
              const KORMathInterval& iD1, const KORMathInterval& iD2, const KORMathInterval& iE1,
              const KORMathInterval& iE2) override;
  long Solve_MaxDepth(const KORMathInterval2D& iBox) override;
  // Damped Newton search, from (ioX, ioY) inside the bounds, of a point where the tangents are
  // parallel and the gap is normal to them: 1 found, 0 not.
  long FindSingularPoints(double iX0, double iX1, double iY0, double iY1, double& ioX, double& ioY);

private:
  // Tries the two crossings that a quadratic model puts on both sides of the touching point.
  void SeedCrossingsNearTouch(double iX, double iY);

  // One more rectangle, or minimal rectangle, of the solve: false once its budget is spent.
  bool CountBox(long& ioCount, long iBudget);

  double _tolerance;
  KORMathSetOfPointsND _specialPoints{2};
  long _boxes = 0;
  long _minimalBoxes = 0;
  bool _exhausted = false;
  bool _hasZone = false;
  KORMathInterval _zoneX{0.0, 0.0};
  KORMathInterval _zoneY{0.0, 0.0};
};

#endif
