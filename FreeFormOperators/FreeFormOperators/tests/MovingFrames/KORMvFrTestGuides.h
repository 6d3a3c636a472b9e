#ifndef KORMvFrTestGuides_h
#define KORMvFrTestGuides_h

#include "KORCurve.h"
#include "KORCrvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCouplingMk2.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

// Guides of the moving-frame tests, built in a tilted frame away from the origin unless said otherwise.
struct KORMvFrCcvDeleter
{
  void operator()(KORFrFCompositeCurve* iCcv) const
  {
    KORFrFCompositeCurve* ccv = iCcv;
    Remove(ccv);
  }
};
using KORMvFrCcv = std::unique_ptr<KORFrFCompositeCurve, KORMvFrCcvDeleter>;

inline KORMvFrCcv KORMvFrChain(std::vector<KORCurve*> iCurves)
{
  return KORMvFrCcv(CreateCompositeCurve(static_cast<long>(iCurves.size()), iCurves.data()));
}

// A frame turned about two axes and moved off the origin.
inline KORMathAxis KORMvFrTilted()
{
  const KORMathDirection first(0.6, 0.8, 0.0);
  const KORMathDirection second(KORMathVector(-0.8 * 0.8, 0.6 * 0.8, 0.6));
  const KORMathDirection third(first ^ second);
  return KORMathAxis(KORMathPoint(3.0, -2.0, 5.0), first, second, third);
}

inline KORMathPoint KORMvFrPlace(const KORMathAxis& iAxis, double iX, double iY, double iZ)
{
  return iAxis.EvalPoint(iX, iY, iZ);
}

// A cubic B-spline whose poles lie on a helix of radius 4 and pitch 6 about the frame's third axis,
// about 100 units long.
inline KORCurve* KORMvFrHelix(const KORFrFTestContainer& iContainer, const KORMathAxis& iAxis)
{
  std::vector<KORMathPoint> poles;
  const int count = 48;
  const double turns = 3.85;
  for (int k = 0; k < count; ++k)
  {
    const double angle = 2.0 * std::numbers::pi * turns * k / (count - 1);
    poles.push_back(KORMvFrPlace(iAxis, 4.0 * std::cos(angle), 4.0 * std::sin(angle), 6.0 * turns * k / (count - 1)));
  }
  return iContainer.Nurbs(3, poles);
}

// The guides at the same ratio x of one arc (the first unless said): all the frames read of a coupling.
class KORMvFrRatioCoupling : public KORFrFCouplingMk2
{
public:
  explicit KORMvFrRatioCoupling(std::vector<const KORFrFCompositeCurve*> iGuides, long iArc = 0)
    : _guides(std::move(iGuides)), _arc(iArc)
  {
    ResetOrientations(static_cast<long>(_guides.size()));
  }
  using KORFrFCouplingMk2::EvalCouplingParameters;
  void GetType(KORCouplingType& oType) const override { oType = KORParametricCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return &_domain; }
  long GetNumberOfCurve() const override { return static_cast<long>(_guides.size()); }
  const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const override { return _guides[iIndex]; }
  unsigned char EvalCouplingParameters(double iX, long iIndex, long& oArc, KORCrvParam& oParam) const override
  {
    oArc = _arc;
    oParam = KORCrvParam(iX, _guides[iIndex]->GetOneCrvLimits(_arc));
    return 1;
  }

private:
  std::vector<const KORFrFCompositeCurve*> _guides;
  long _arc;
  KORMathInterval _domain{0.0, 1.0};
};

#endif
