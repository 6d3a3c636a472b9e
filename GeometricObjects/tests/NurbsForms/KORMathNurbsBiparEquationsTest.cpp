#include "KORCrvEvalCommand.h"
#include "KORKnotVector.h"
#include "KORMathFunctionXY.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A form of pole counts given by its knot vectors; poles and weights vary irregularly over the grid.
KORMathNurbsBipar Form(const KORKnotVector& iU, const KORKnotVector& iV, bool iRational)
{
  const long nbU = iU.GetNumberOfControlPoints();
  const long nbV = iV.GetNumberOfControlPoints();
  KORMathSetOfPoints points;
  std::vector<double> weights;
  for (long i = 0; i < nbU; ++i)
    for (long j = 0; j < nbV; ++j)
    {
      points.AddPoint(KORMathPoint(i + 0.1 * j * j, j - 0.2 * i, std::sin(1.0 + i * j) + 0.3 * i));
      weights.push_back(1.0 + 0.25 * ((i + 2 * j) % 3));
    }
  return KORMathNurbsBipar(&points, iRational ? 1 : 0, &iU, &iV, nbU, nbV, iRational ? weights.data() : nullptr);
}

// The point at global (u, v) through the form's multi-forms: each row (constant u index) evaluated
// along v as a rational curve gives a point C_i(v) and, through a curve of the weights, W_i(v); the
// surface is the rational curve along u with poles C_i(v) and weights W_i(v).
KORMathPoint PointThroughMultiForms(const KORMathNurbsBipar& iForm, double iU, double iV)
{
  const KORKnotVector& knotsU = *iForm.GetKnotVectorU();
  const KORKnotVector& knotsV = *iForm.GetKnotVectorV();
  double localV = 0.0, localU = 0.0;
  long arcV = 0, arcU = 0;
  knotsV.ConvertGlobalToLocalParameter(iV, localV, arcV);
  knotsU.ConvertGlobalToLocalParameter(iU, localU, arcU);
  const KORMathNurbsMultiForm rows(&iForm, 2);
  const long nbU = iForm.GetNumberOfCPsU();
  // One curve of the weights per row, as (w, 0, 0) poles.
  std::vector<KORMathSetOfPoints> perRow(static_cast<std::size_t>(nbU));
  for (long i = 1; i <= nbU; ++i)
    for (long j = 1; j <= iForm.GetNumberOfCPsV(); ++j)
      perRow[static_cast<std::size_t>(i - 1)].AddPoint(
          KORMathPoint(iForm.IsRational() ? iForm.GetOneWeight(i, j) : 1.0, 0.0, 0.0));
  std::vector<const KORMathSetOfPoints*> sets;
  for (const KORMathSetOfPoints& set : perRow)
    sets.push_back(&set);
  const KORMathNurbsMultiForm weightRows(sets.data(), 0, &knotsV, 3, nbU, nullptr);
  KORMathSetOfPoints column;
  std::vector<double> columnWeights;
  for (long i = 1; i <= nbU; ++i)
  {
    double point[3], weight[3];
    rows.Eval(localV, arcV, i, KORCrvEvalCommand::EvalPoint, point, nullptr, nullptr);
    weightRows.Eval(localV, arcV, i, KORCrvEvalCommand::EvalPoint, weight, nullptr, nullptr);
    column.AddPoint(KORMathPoint(point[0], point[1], point[2]));
    columnWeights.push_back(weight[0]);
  }
  const KORMathSetOfPoints* columnSet = &column;
  const KORMathNurbsMultiForm alongU(&columnSet, 1, &knotsU, 3, 1, columnWeights.data());
  double point[3];
  alongU.Eval(localU, arcU, 1, KORCrvEvalCommand::EvalPoint, point, nullptr, nullptr);
  return KORMathPoint(point[0], point[1], point[2]);
}
} // namespace

TEST(KORMathNurbsBiparEquations, PatchAndGlobalEquationsMatchTheFormsEvaluation)
{
  // Cubic by quadratic with two u arcs and an inner v knot; then a periodic u direction.
  const double knotsV[] = {0.0, 0.6, 2.0};
  const long multiplicitiesV[] = {3, 1, 3};
  const KORKnotVector v(2, 0, 3, knotsV, multiplicitiesV, 0);
  const KORKnotVector u(3, 0, 2, 0.0, 1.0);
  const KORKnotVector periodic(2, 1, 4, 0.0, 0.5);
  struct Case
  {
    const char* name;
    const KORKnotVector* u;
    bool rational;
  } cases[] = {{"polynomial", &u, false}, {"rational", &u, true}, {"periodic in u", &periodic, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORMathNurbsBipar form = Form(*c.u, v, c.rational);
    const long arcsU = c.u->GetNumberOfArcs(), arcsV = v.GetNumberOfArcs();
    const std::size_t patches = static_cast<std::size_t>(arcsU * arcsV);
    std::vector<KORMathPolynomXY*> x(patches), y(patches), z(patches), w(patches, nullptr);
    form.GetEquations(x.data(), y.data(), z.data(), w.data());
    std::vector<std::unique_ptr<KORMathPolynomXY>> owned;
    for (auto* list : {&x, &y, &z, &w})
      for (KORMathPolynomXY* p : *list)
        owned.emplace_back(p);
    EXPECT_EQ(w[0] != nullptr, c.rational);
    KORMathFunctionXY *gx = nullptr, *gy = nullptr, *gz = nullptr;
    form.GetGlobalEquation(gx, gy, gz);
    const std::unique_ptr<KORMathFunctionXY> globals[] = {std::unique_ptr<KORMathFunctionXY>(gx),
                                                          std::unique_ptr<KORMathFunctionXY>(gy),
                                                          std::unique_ptr<KORMathFunctionXY>(gz)};
    const double* knotsU = nullptr;
    c.u->GetKnots(knotsU);
    for (double su : {0.0, 0.35, 0.99})
      for (double sv : {0.1, 0.5, 0.97})
        for (long a = 1; a <= arcsU; ++a)
          for (long b = 1; b <= arcsV; ++b)
          {
            // Global parameters inside patch (a, b) and the patch's local ones.
            const double lowU = knotsU[a - 1], lowV = knotsV[b - 1];
            const double globalU = lowU + su * (knotsU[a] - lowU), globalV = lowV + sv * (knotsV[b] - lowV);
            const KORMathPoint expected = PointThroughMultiForms(form, globalU, globalV);
            const std::size_t k = static_cast<std::size_t>((a - 1) * arcsV + (b - 1));
            const double lu = globalU - lowU, lv = globalV - lowV;
            const double weight = c.rational ? w[k]->Eval(lu, lv) : 1.0;
            const KORMathPoint patch(x[k]->Eval(lu, lv) / weight, y[k]->Eval(lu, lv) / weight,
                                     z[k]->Eval(lu, lv) / weight);
            EXPECT_LT(patch.DistanceTo(expected), 1e-12) << a << ", " << b << " at " << su << ", " << sv;
            const KORMathPoint global(globals[0]->Eval(globalU, globalV), globals[1]->Eval(globalU, globalV),
                                      globals[2]->Eval(globalU, globalV));
            EXPECT_LT(global.DistanceTo(expected), 1e-12) << a << ", " << b << " at " << su << ", " << sv;
          }
  }
  // Without knot vectors there is nothing.
  KORMathFunctionXY *nx = nullptr, *ny = nullptr, *nz = nullptr;
  KORMathNurbsBipar().GetGlobalEquation(nx, ny, nz);
  EXPECT_EQ(nx, nullptr);
}
