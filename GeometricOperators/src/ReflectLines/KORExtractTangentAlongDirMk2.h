#ifndef KORExtractTangentAlongDirMk2_h
#define KORExtractTangentAlongDirMk2_h

#include "KORExtractTangentAlongDir.h"
#include "KORExtractTangentCommon.h"

class KORCurveTangentEquation;
class KORMathSetOfPointsND;

// The points of a curve between two of its points where the tangent is along D within an angular
// tolerance, and the arcs along which it stays so. Arc by arc, the roots of |C'|^2 sin^2(angle to D)
// are screened with the tolerance; an arc on which the function vanishes is a straight piece along D.
class KORExtractTangentAlongDirMk2 : public KORExtractTangentAlongDir
{
public:
  KORExtractTangentAlongDirMk2(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathDirection& iDirection,
                               KORPointOnCurve* iStart, KORPointOnCurve* iEnd);

  int Run() override;
  void SetCurve(KORCurve* iCurve) override { _inputs.SetCurve(iCurve); }
  void SetLimits(KORPointOnCurve* iStart, KORPointOnCurve* iEnd) override { _inputs.SetLimits(iStart, iEnd); }
  void SetDirection(const KORMathDirection& iDirection) override;
  void SetAngularTol(double iRadians) override { _angularTol = iRadians; }
  long GetNumberOfPoints() override;
  long GetNumberOfCurves() override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  KORPointOnCurve* GetPointOnCurve() override;
  void BeginningCurve() override;
  unsigned char NextCurve() override;
  void GetPartOfCurves(KORCrvLimits& oLimits) override;

private:
  // One arc of the search: its number, the local interval and the equation on it.
  struct Arc
  {
    long number;
    double low;
    double high;
    const KORCurveTangentEquation& equation;
  };

  // The roots of the arc's equation within the tolerance, in increasing order; false when it vanishes
  // on the whole arc.
  bool FindRoots(const Arc& iArc, double iTolerance, KORMathSetOfPointsND& oRoots) const;
  // The squared speed on the arc's interval, averaged over 50 samples, times sin^2 of the tolerance.
  double ComputeSqTol(const Arc& iArc) const;
  // Stores the roots as points; a root at the start is dropped when the arc before stored it
  // (ioJunction), one at the end is stored last and sets ioJunction for the next arc.
  void SeekPoints(const Arc& iArc, const KORMathSetOfPointsND& iRoots, int& ioJunction);
  // The whole arc runs along D: it joins the arc being accumulated, and the junction point stored by
  // the arc before goes into it.
  void SeekCurves(const Arc& iArc, bool iPreviousWasCurve, int iJunction);
  void StoreAccumulated();

  KORExtractTangentInputs _inputs;
  double _direction[3];
  double _angularTol = 0.0087266463;
  KORExtractTangentChain _points;
  KORCrvLimits _accumulated;
  bool _accumulating = false;
  KORExtractTangentChain _arcs;
};

#endif
