#include "Distances/KORPtSurSearchSteps.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORIsoParameter.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"

namespace
{
// A border of the search rectangle: the iso-u curves (u fixed, along v) at the low and high corner,
// then the iso-v curves.
struct Border
{
  KORIsoParameter iso;
  bool atHigh;
};
constexpr Border kBorders[4] = {
  {KORIsoParameterU, false}, {KORIsoParameterU, true}, {KORIsoParameterV, false}, {KORIsoParameterV, true}};

// One patch along a border: (iPatchFixed, iPatchAlong) in the border's own order, the fixed local value
// and the local range along it.
struct BorderPiece
{
  long patchU;
  long patchV;
  double fixedLocal;
  double low;
  double high;
};

// The squared distance along a border piece, in the varying local parameter. It serves point values
// and slopes only: enclosures of polynomial patches cost far more than the few samples a piece needs.
class BorderDistance : public KORMathFunctionX
{
public:
  BorderDistance(const KOREquationDistancePtSur& iDistance, bool iAlongV, double iFixed)
    : _distance(iDistance), _alongV(iAlongV), _fixed(iFixed)
  {
  }
  int IsOption(long iMask) const override
  {
    return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv)) == 0;
  }
  KORMathFunctionX* Duplicate() const override { return new BorderDistance(*this); }
  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override
  {
    double f = 0.0, fu = 0.0, fv = 0.0, fuu = 0.0, fuv = 0.0, fvv = 0.0;
    const long mask = iMask & (OptionValue | OptionFirstDeriv | OptionSecondDeriv);
    if (_alongV)
      _distance.Eval(_fixed, iT, mask, &f, &fu, &fv, &fuu, &fuv, &fvv);
    else
      _distance.Eval(iT, _fixed, mask, &f, &fu, &fv, &fuu, &fuv, &fvv);
    if ((iMask & OptionValue) && oF)
      *oF = f;
    if ((iMask & OptionFirstDeriv) && oD1)
      *oD1 = _alongV ? fv : fu;
    if ((iMask & OptionSecondDeriv) && oD2)
      *oD2 = _alongV ? fvv : fuu;
  }
  double Eval(const double& iT) const override
  {
    double f = 0.0;
    Eval(iT, OptionValue, &f, nullptr, nullptr);
    return f;
  }
  double EvalFirstDeriv(const double& iT) const override
  {
    double d1 = 0.0;
    Eval(iT, OptionFirstDeriv, nullptr, &d1, nullptr);
    return d1;
  }
  double EvalSecondDeriv(const double& iT) const override
  {
    double d2 = 0.0;
    Eval(iT, OptionSecondDeriv, nullptr, nullptr, &d2);
    return d2;
  }

private:
  const KOREquationDistancePtSur& _distance;
  bool _alongV;
  double _fixed;
};

// The nearest point to iPoint on one border piece when nearer than ioBest, searched on the patch's
// own equations: ioBest and ioParam take it.
bool SearchBorderPiece(const KORSurface* iSurface, const KORMathPoint& iPoint, bool iAlongV,
                       const BorderPiece& iPiece, double& ioBest, KORSurParam& ioParam)
{
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  iSurface->GetEquation(iPiece.patchU, iPiece.patchV, xyz[0], xyz[1], xyz[2]);
  const KOREquationDistancePtSur distance(iPoint, xyz[0], xyz[1], xyz[2]);
  const BorderDistance along(distance, iAlongV, iPiece.fixedLocal);
  const KORMathAttrString absolute(AttrAbsoluteExtremum);
  const KORMathAttrDoubleValue limit(AttrLimitValue, ioBest);
  // A piece is one polynomial arc: a few samples bracket its minima.
  const KORMathAttrIntegerValue samples(AttrFunctionXSamplingPoints, 12);
  KORMathAttrList options(absolute);
  options.AddAttribute(limit);
  options.AddAttribute(samples);
  KORMathSetOfPointsND minima(1);
  along.Minimize(KORMathInterval(iPiece.low, iPiece.high), minima, &options);
  bool improved = false;
  for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
  {
    const double t = minima.GetPoint(k)[0];
    const KORSurParam param = iAlongV ? KORSurParamAt(*iSurface, iPiece.fixedLocal, iPiece.patchU, t, iPiece.patchV)
                                      : KORSurParamAt(*iSurface, t, iPiece.patchU, iPiece.fixedLocal, iPiece.patchV);
    const double square = KORSurfacePointAt(*iSurface, param).SquareDistanceTo(iPoint);
    if (square < ioBest)
    {
      ioBest = square;
      ioParam = param;
      improved = true;
    }
  }
  return improved;
}
} // namespace

bool KORSearchBorders(const KORSurface* iSurface, const KORMathPoint& iPoint, const KORSurParam& iLow,
                      const KORSurParam& iHigh, double& ioBest, KORSurParam& ioParam)
{
  const KOREquationUse<KORSurface> use(iSurface);
  bool improved = false;
  KORMathBox box;
  KORSurLimits limits;
  for (const Border& border : kBorders)
  {
    const bool alongV = border.iso == KORIsoParameterU;
    const KORSurParam& at = border.atHigh ? iHigh : iLow;
    const long fixedPatch = alongV ? at.GetPatchNumberU() : at.GetPatchNumberV();
    const double fixedLocal = alongV ? at.GetLocalParamU() : at.GetLocalParamV();
    const long first = alongV ? iLow.GetPatchNumberV() : iLow.GetPatchNumberU();
    const long last = alongV ? iHigh.GetPatchNumberV() : iHigh.GetPatchNumberU();
    for (long k = first; k <= last; ++k)
    {
      const long patchU = alongV ? fixedPatch : k;
      const long patchV = alongV ? k : fixedPatch;
      // The patch's box holds its stretch of the border: beyond the bound, nothing there can win.
      iSurface->GetInternalMaxBoundingBox(patchU, patchV, box);
      if (box.SquareDistanceTo(iPoint) >= ioBest)
        continue;
      iSurface->GetInternalMaxLimits(patchU, patchV, limits);
      double uLow, vLow, uHigh, vHigh;
      long patch;
      limits.GetLocalExtremities(uLow, vLow, uHigh, vHigh, patch, patch, patch, patch);
      BorderPiece piece{patchU, patchV, fixedLocal, alongV ? vLow : uLow, alongV ? vHigh : uHigh};
      if (k == first)
        piece.low = alongV ? iLow.GetLocalParamV() : iLow.GetLocalParamU();
      if (k == last)
        piece.high = alongV ? iHigh.GetLocalParamV() : iHigh.GetLocalParamU();
      if (SearchBorderPiece(iSurface, iPoint, alongV, piece, ioBest, ioParam))
        improved = true;
    }
  }
  return improved;
}
