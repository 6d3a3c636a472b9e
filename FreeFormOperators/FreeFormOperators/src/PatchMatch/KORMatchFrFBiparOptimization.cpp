#include "KORMatchFrFBipar.h"

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFCombMF.h"
#include "KORFrFNormalCurvature.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMatchFrFBiparOp.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathNormal.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <memory>
#include <vector>

namespace
{
constexpr const char* OptimizationStars = "*************************************************";

// The three coordinate functions of a surface form, owned together.
struct PatchMatchEquation
{
  explicit PatchMatchEquation(const KORMathNurbsBipar& iPatch)
  {
    KORMathFunctionXY* x = nullptr;
    KORMathFunctionXY* y = nullptr;
    KORMathFunctionXY* z = nullptr;
    iPatch.GetGlobalEquation(x, y, z);
    functions[0].reset(x);
    functions[1].reset(y);
    functions[2].reset(z);
    if (!x || !y || !z)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMatchFrFBipar", "KORFrFNurbsBipar");
  }
  KORMathPoint Point(double iU, double iV) const
  {
    return KORMathPoint(functions[0]->Eval(iU, iV), functions[1]->Eval(iU, iV), functions[2]->Eval(iU, iV));
  }
  KORMathVector Derivative(double iU, double iV, bool iAlongU) const
  {
    double d[3];
    for (int k = 0; k < 3; ++k)
      d[k] = iAlongU ? functions[k]->EvalFirstDerivX(iU, iV) : functions[k]->EvalFirstDerivY(iU, iV);
    return KORMathVector(d[0], d[1], d[2]);
  }
  std::unique_ptr<KORMathFunctionXY> functions[3];
};

// The strip surface of a side comb and the p-line of its transition border, removed from the factory
// on every exit.
struct PatchMatchStrip
{
  PatchMatchStrip(KORGeoFactory* iFactory, const KORFrFCombMF& iComb) : factory(iFactory)
  {
    surface = iComb.ConvertToNurbsSurface(iFactory);
    if (!surface)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMatchFrFBipar", "KORFrFCombMF");
    static constexpr double Ends[4][4] = {{0, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
    const double* ends = Ends[iComb.GetTransitionSide()];
    KORSurLimits limits;
    surface->GetLimits(limits);
    const KORSurParam start(ends[0], ends[1], limits);
    const KORSurParam end(ends[2], ends[3], limits);
    line = iFactory->CreatePLine(start, end, surface);
  }
  ~PatchMatchStrip()
  {
    if (line)
      factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
    if (surface)
      factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
  }
  PatchMatchStrip(const PatchMatchStrip&) = delete;
  PatchMatchStrip& operator=(const PatchMatchStrip&) = delete;

  // The strip parameter nearest to a point, through its border.
  KORSurParam Nearest(const KORMathPoint& iPoint) const
  {
    KORDistanceMinPtCrv* distance = CreateDistanceMin(factory, iPoint, line, BASIC);
    const KORCrvParam nearest = distance->GetCrvParam();
    Remove(distance);
    KORSurParam uv;
    line->EvalUV(nearest, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    return uv;
  }

  KORGeoFactory* factory;
  KORNurbsSurface* surface = nullptr;
  KORPLine* line = nullptr;
};

void PatchMatchKnotRange(const KORKnotVector* iKnots, double& oStart, double& oEnd)
{
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  oStart = knots[0];
  oEnd = knots[iKnots->GetNumberOfKnots() - 1];
}
} // namespace

void KORMatchFrFBipar::RunOptimization(long iOrder)
{
  const long* c = _continuities;
  if (c[0] < 1 && c[1] < 1 && c[2] < 1 && c[3] < 1)
    return;
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMatchFrFBipar", "KORGeoFactory");
  KORMathNurbsBipar& patch = *_workingPatch;
  const long nU = patch.GetNumberOfCPsU();
  const long nV = patch.GetNumberOfCPsV();

  // Free control points: the row next to each G1 or G2 border (order 1), or the one after it on the G2
  // borders (order 2), where the neighbours do not hold it.
  std::vector<char> mask(static_cast<size_t>(nU * nV), 0);
  auto mark = [&](long u, long v) {
    if (u >= 1 && u <= nU && v >= 1 && v <= nV)
      mask[static_cast<size_t>((u - 1) * nV + v - 1)] = 1;
  };
  for (long side = 0; side < 4; ++side)
  {
    if (c[side] < 1 || (iOrder == 2 && c[side] < 2))
      continue;
    const long row = iOrder + 1;
    if (side == 0 || side == 2)
      for (long u = c[1] + 2; u <= nU - c[3] - 1; ++u)
        mark(u, side == 0 ? row : nV - row + 1);
    else
      for (long v = c[0] + 2; v <= nV - c[2] - 1; ++v)
        mark(side == 1 ? row : nU - row + 1, v);
  }
  const PatchMatchEquation equation(patch);
  double uS = 0.0, uE = 0.0, vS = 0.0, vE = 0.0;
  PatchMatchKnotRange(patch.GetKnotVectorU(), uS, uE);
  PatchMatchKnotRange(patch.GetKnotVectorV(), vS, vE);
  const KORMathNormal normals(equation.functions[0].get(), equation.functions[1].get(), equation.functions[2].get(),
                              0.5 * (uS + uE), 0.5 * (vS + vE));
  std::vector<long> uIndices, vIndices;
  std::vector<KORMathDirection> directions;
  for (long u = 1; u <= nU; ++u)
    for (long v = 1; v <= nV; ++v)
    {
      if (!mask[static_cast<size_t>((u - 1) * nV + v - 1)])
        continue;
      KORMathVector normal;
      normals.EvalNormal(patch.GetKnotVectorU()->ParameterAssociatedToVertexRank(u),
                         patch.GetKnotVectorV()->ParameterAssociatedToVertexRank(v), normal);
      uIndices.push_back(u);
      vIndices.push_back(v);
      directions.emplace_back(normal);
    }
  const long n = static_cast<long>(uIndices.size());
  if (n == 0)
    return;
  KORMatchFrFBiparOp cost(&patch, n, uIndices.data(), vIndices.data(), directions.data());

  // Reference normals (and curvatures) of the strips, at samples evenly spread along each border.
  for (long side = 0; side < 4; ++side)
  {
    const long continuity = c[side] < iOrder ? c[side] : iOrder;
    cost.SetTransitionContinuity(side, continuity);
    if (continuity < 1)
      continue;
    const bool alongU = side == 0 || side == 2;
    const long count = 2 * (alongU ? nU : nV);
    std::vector<double> us(static_cast<size_t>(count)), vs(static_cast<size_t>(count));
    for (long j = 0; j < count; ++j)
    {
      const double ratio = static_cast<double>(j) / static_cast<double>(count - 1);
      us[static_cast<size_t>(j)] = alongU ? uS + (uE - uS) * ratio : (side == 1 ? uS : uE);
      vs[static_cast<size_t>(j)] = alongU ? (side == 0 ? vS : vE) : vS + (vE - vS) * ratio;
    }
    cost.SetRefParams(side, count, us.data(), vs.data());
    const PatchMatchStrip strip(_factory, *_sideCombs[side]);
    std::vector<KORMathDirection> refNormals(static_cast<size_t>(count)), refDirections(static_cast<size_t>(count));
    std::vector<double> refCurvatures(static_cast<size_t>(count), 0.0);
    for (size_t j = 0; j < static_cast<size_t>(count); ++j)
    {
      KORSurParam uv = strip.Nearest(equation.Point(us[j], vs[j]));
      strip.surface->EvalNormal(uv, refNormals[j]);
      if (continuity < 2)
        continue;
      KORMathVector along, across;
      equation.Derivative(us[j], vs[j], !alongU).OrthoComponents(refNormals[j], along, across);
      refDirections[j] = KORMathDirection(across);
      refCurvatures[j] = EvalNormalCurvature(strip.surface, uv, &refDirections[j]);
    }
    cost.SetRefNormals(side, refNormals.data());
    if (continuity > 1)
      cost.SetRefcurvatures(side, refDirections.data(), refCurvatures.data());
  }

  const std::vector<double> low(static_cast<size_t>(n), -100.0), high(static_cast<size_t>(n), 100.0);
  const KORMathIntervalND bounds(n, low.data(), high.data());
  KORMathSetOfPointsND solutions(n, 1);
  const std::vector<double> start(static_cast<size_t>(n), 0.0);
  solutions.AddPoint(start.data());
  const double initial = cost.Eval(start.data());
  const KORMathAttrString withInits(AttrMinimizeWithInits);
  const KORMathAttrString bfgs(AttrBFGS);
  KORMathAttrList options(withInits);
  options.AddAttribute(bfgs);
  const long diagnostic = static_cast<long>(cost.Minimize(bounds, solutions, &options));

  KORTOVOutput& out = KORTOVOutput::_std_out;
  if (diagnostic != 0)
  {
    out << OptimizationStars << "\n"
        << "*              PB OPTIMISEUR                    *" << "\n"
        << "*                KORMathKO                      *" << "\n"
        << "* Diagnostic          : " << diagnostic << "\n"
        << OptimizationStars << "\n";
    return;
  }
  const long found = solutions.GetNumberOfPoints();
  if (found < 1)
  {
    out << OptimizationStars << "\n"
        << "*              PB OPTIMISEUR                    *" << "\n"
        << "* NbSol             : " << found << "\n"
        << "*                                               *" << "\n"
        << OptimizationStars << "\n";
    return;
  }
  const std::vector<double> x(solutions.GetPoint(0), solutions.GetPoint(0) + n);
  const double final = cost.Eval(x.data());
  if (!(final < initial))
    return;
  out << OptimizationStars << "\n"
      << "*              Optimization REUSSIE             *" << "\n"
      << "* Ordre          : " << iOrder << "\n"
      << "* Valeur initiale: " << initial << "\n"
      << "* Valeur finale  : " << final << "\n"
      << "*                                               *" << "\n"
      << OptimizationStars << "\n";
  for (long j = 0; j < n; ++j)
  {
    const size_t k = static_cast<size_t>(j);
    const KORMathPoint moved = *patch.GetOneControlPoint(uIndices[k], vIndices[k]) + x[k] * directions[k];
    patch.SetOneControlPoint(uIndices[k], vIndices[k], &moved);
  }
}
