#ifndef KORFrFSweepScene_h
#define KORFrFSweepScene_h

#include "Couplings/KORFrFCouplingGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"

#include <memory>
#include <vector>

// Straight guides along the local x axis of the couplings' tilted frame, cut at given abscissae: the
// master at y = 0, a second guide at y = 1. A plane x = X of the local frame crosses each at (X, y, 0).
class KORFrFSweepScene
{
public:
  KORFrFCouplingFrame frame;
  KORFrFTestContainer container;

  KORGeoFactory* Factory() const { return container.Factory(); }

  // The chain of segments through (x_k, y, 0), in the order given.
  std::unique_ptr<KORFrFCompositeCurve> Line(const std::vector<double>& iXs, double iY) const
  {
    std::vector<KORCurve*> segments;
    for (std::size_t k = 0; k + 1 < iXs.size(); ++k)
      segments.push_back(container.Segment(frame.At(iXs[k], iY), frame.At(iXs[k + 1], iY)));
    return std::unique_ptr<KORFrFCompositeCurve>(
      CreateCompositeCurve(static_cast<long>(segments.size()), segments.data()));
  }

  // The point of a chain at a global (arc-length) parameter, with the chain parameter there.
  static KORFrFCCvParam ParamAt(const KORFrFCompositeCurve* iCcv, double iS)
  {
    std::unique_ptr<KORFrFCompositeCurveMapping> mapping(CreateCompositeCurveMapping(iCcv));
    long arc = 0;
    const KORCrvParam param = mapping->Eval(iS, arc);
    return KORFrFCCvParam(arc, param, iS);
  }
  static KORMathPoint PointOf(const KORFrFCompositeCurve* iCcv, const KORFrFCCvParam& iParam)
  {
    KORMathPoint point;
    iCcv->EvalPoint(iParam, &point);
    return point;
  }
};

#endif
