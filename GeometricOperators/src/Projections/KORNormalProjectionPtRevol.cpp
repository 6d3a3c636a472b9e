#include "Projections/KORNormalProjectionPtRevol.h"

#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORMathAxis.h"
#include "KORProjectionPtSurResult.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "PointSurface/KOREquationProjPtRevol.h"
#include "PointSurface/KORPtSurSwept.h"

#include <memory>
#include <vector>

using namespace KORPtSurSwept;

namespace
{
bool IsStored(const KORProjectionPtSurResult* iHead, double iU, double iV)
{
  for (const KOROperatorResult* node = iHead; node; node = node->GetNext())
  {
    double u, v;
    static_cast<const KORProjectionPtSurResult*>(node)->GetParam().GetParams(u, v);
    if ((u - iU) * (u - iU) + (v - iV) * (v - iV) < 1e-16)
      return true;
  }
  return false;
}
} // namespace

long KORNormalProjectionPtRevol(const KORMathPoint& iPoint, const KORSurface& iSurface,
                                const KORRevolutionSurface& iRevolution, const KORSurLimits& iDomain, double iTolerance,
                                KORProjectionPtSurResult*& ioHead)
{
  KORCurve* profile = iRevolution.GetProfile();
  KORMathAxis axis;
  iRevolution.GetAxis(axis);
  KORMathVector direction = axis.GetThirdDirection();
  direction.Normalize();
  const std::unique_ptr<KOREquationProjectionPtRevol> function(
    CreateEquationProjectionPtRevol(iPoint, profile, axis));
  double umin, vmin, umax, vmax;
  iDomain.GetExtremities(umin, vmin, umax, vmax);
  double t0, t1;
  ProfileInterval(iRevolution, umin, umax, t0, t1);
  // Ends on the axis, where the function is not defined, are moved inside by the tolerance.
  const auto onAxis = [&](double iT) {
    return ((KORPointAt(*profile, iT) - axis.GetOrigin()) ^ direction).Norm() < iTolerance;
  };
  if (onAxis(t0))
    t0 += iTolerance;
  if (onAxis(t1))
    t1 -= iTolerance;
  KORMathTransformation1D mapU;
  iRevolution.GetMappingU(mapU);
  const KORMathTransformation1D inverseU = Inverse(mapU);
  long added = 0;
  for (bool farSide : {false, true})
  {
    function->SetSide(farSide ? -1 : 1);
    std::vector<double> roots;
    AppendRoots(*function, t0, t1, false, roots);
    for (double t : roots)
    {
      const double u = inverseU.Apply(t);
      double values[3];
      const int count = ParallelFootValues(iRevolution, axis.GetOrigin(), direction, u, vmin, vmax, iPoint, farSide,
                                           values);
      for (int i = 0; i < count; ++i)
      {
        if (IsStored(ioHead, u, values[i]))
          continue;
        KORSurParam param;
        iRevolution.CreateParam(u, values[i], param);
        KORMathPoint foot;
        iSurface.EvalPoint(param, foot);
        auto* node = new KORProjectionPtSurResult();
        node->SetParam(param);
        node->SetDistance(iPoint.SquareDistanceTo(foot));
        ioHead = ioHead ? ioHead->Add(node) : node;
        ++added;
      }
    }
  }
  return added;
}
