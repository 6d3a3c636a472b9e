#include "KORFrFCoonsLoopStrip.h"

#include "Combs/KORCombRoutines.h"
#include "KORFrFHomogenization.h"
#include "KORFrFMultiFormAlgebra.h"
#include "KORKnotVector.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"

#include <cstddef>

namespace
{
KORMathVector LoopStripVector(const KORMathPoint& iPoint) { return iPoint - KORMathPoint(); }
KORMathPoint LoopStripPoint(const KORMathVector& iVector) { return KORMathPoint() + iVector; }

KORFrFCoonsLoopStrip::Arc MakeLoopStripArc(const KORMathNurbsMultiForm& iPiece, long iDegree)
{
  KORFrFCoonsLoopStrip::Arc arc;
  const KORKnotVector& knots = *iPiece.GetKnotVector();
  const double* values = nullptr;
  knots.GetKnots(values);
  arc.start = values[0];
  arc.span = values[knots.GetNumberOfKnots() - 1] - values[0];
  for (long j = 1; j <= iPiece.GetNumberOfCPsByForm(); ++j)
  {
    arc.p.push_back(iPiece.GetOneControlPoint(j, 1));
    arc.q.push_back(iPiece.GetOneControlPoint(j, 2));
  }
  for (size_t j = 0; j + 1 < arc.p.size(); ++j)
    arc.h.push_back((static_cast<double>(iDegree) / arc.span) * (arc.p[j + 1] - arc.p[j]));
  return arc;
}

// The arcs of a strip split at its inner knots (the strip itself when it has one arc).
std::vector<KORFrFCoonsLoopStrip::Arc> LoopStripArcs(const KORFrFNurbsMultiForm& iWork, long iDegree)
{
  const KORKnotVector& knots = *iWork.GetKnotVector();
  const long count = knots.GetNumberOfKnots();
  if (count <= 2)
    return {MakeLoopStripArc(iWork, iDegree)};
  const double* values = nullptr;
  knots.GetKnots(values);
  KORFrFNurbsMultiForm split(iWork);
  std::unique_ptr<KORFrFNurbsMultiForm*[]> pieces(split.Explode(values + 1, count - 2));
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> owned;
  for (size_t k = 0; pieces[k]; ++k)
    owned.emplace_back(pieces[k]);
  std::vector<KORFrFCoonsLoopStrip::Arc> arcs;
  for (const auto& piece : owned)
    arcs.push_back(MakeLoopStripArc(*piece, iDegree));
  return arcs;
}

// The iDimension coordinates of the vectors one after another.
std::vector<double> LoopStripCoordinates(const std::vector<KORMathVector>& iVectors)
{
  std::vector<double> values;
  for (const KORMathVector& v : iVectors)
    values.insert(values.end(), {v.GetX(), v.GetY(), v.GetZ()});
  return values;
}
} // namespace

KORFrFCoonsLoopStrip::KORFrFCoonsLoopStrip(const KORFrFNurbsMultiForm& iInput) : _input(&iInput)
{
  KORFrFNurbsMultiForm work(iInput);
  if (work.GetKnotVector()->GetDegree() < 3)
    work.SetDegree(3, 0, 0);
  _degree = work.GetKnotVector()->GetDegree();
  work.ChangeParametricSpace(0.0, 1.0);
  const std::unique_ptr<KORMathNurbsMultiForm> boundary(work.GetOneForm(0));
  _boundary = std::make_unique<KORFrFNurbsMultiForm>(*boundary);
  _derivative.reset(DeriveMultiForm(_boundary.get()));
  const std::unique_ptr<KORMathNurbsMultiForm> inner(work.GetOneForm(1));
  _cross = std::make_unique<KORFrFNurbsMultiForm>(*inner);
  for (long j = 1; j <= work.GetNumberOfCPsByForm(); ++j)
    _cross->SetOneControlPoint(j, 1, LoopStripPoint(work.GetOneControlPoint(j, 2) - work.GetOneControlPoint(j, 1)));
  _arcs = LoopStripArcs(work, _degree);
}

KORFrFNurbsMultiForm KORFrFCoonsLoopStrip::CoefficientForm() const
{
  std::array<KORMathPoint, 4> points;
  for (size_t i = 0; i < 4; ++i)
    points[i] = LoopStripPoint(coefficients[i]);
  const KORMathSetOfPoints set(4, points.data());
  return KORFrFNurbsMultiForm(&set, 4, 1);
}

std::unique_ptr<KORFrFNurbsMultiForm> KORFrFCoonsLoopStrip::Correct(double iS) const
{
  const KORFrFNurbsMultiForm form = CoefficientForm();
  KORMathPolynomX* x[1] = {nullptr};
  KORMathPolynomX* y[1] = {nullptr};
  KORMathPolynomX* z[1] = {nullptr};
  form.GetEquations(0, x, y, z, nullptr);
  const std::unique_ptr<KORMathPolynomX> gamma(x[0]), alpha(y[0]), beta(z[0]);
  // Degree 4 with a zero leading coefficient: alpha B' has the degree of beta X.
  double alphaCoefficients[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i <= alpha->GetDegree() && i < 4; ++i)
    alphaCoefficients[i] = alpha->GetCoefficients()[i];
  alpha->SetCoefficients(4, alphaCoefficients);

  auto raised = std::make_unique<KORFrFNurbsMultiForm>(*_boundary);
  raised->IncreaseDegree(3);
  const std::unique_ptr<KORFrFNurbsMultiForm> a(MutiplyMultiFormByPolynom(_derivative.get(), alpha.get()));
  const std::unique_ptr<KORFrFNurbsMultiForm> yForm(MutiplyMultiFormByPolynom(_cross.get(), beta.get()));
  // Inner knots come out with different multiplicities: one knot vector before combining pole by pole.
  KORFrFNurbsMultiForm* forms[3] = {raised.get(), a.get(), yForm.get()};
  KORFrFHomogenization(forms, 3, nullptr, 0, nullptr, BASIC);

  const long count = raised->GetNumberOfCPsByForm();
  KORMathSetOfPoints row(count);
  for (long j = 1; j <= count; ++j)
  {
    const KORMathVector shift =
        LoopStripVector(yForm->GetOneControlPoint(j, 1)) + LoopStripVector(a->GetOneControlPoint(j, 1)) / 3.0;
    row.SetPoint(raised->GetOneControlPoint(j, 1) - iS * shift, j - 1);
  }
  const KORMathSetOfPoints* rows[1] = {&row};
  raised->AddForms(KORFrFNurbsMultiForm(rows, 0, raised->GetKnotVector(), 3, 1, nullptr));
  return raised;
}

KORMathVector KORFrFCoonsLoopStrip::EndTwist(double iS, bool iAtEnd) const
{
  const Arc& arc = iAtEnd ? LastArc() : FirstArc();
  const long d = _degree;
  // Alpha (raised to degree 4) and beta in Bernstein form on the arc.
  const double domain[2] = {arc.start, arc.start + arc.span};
  KORFrFNurbsMultiForm beta = CoefficientForm();
  KORFrFNurbsMultiForm alpha(beta);
  alpha.IncreaseDegree(1);
  beta.ActiveSplit(domain);
  alpha.ActiveSplit(domain);
  std::vector<double> alphaValues, betaValues;
  for (long i = 1; i <= 5; ++i)
    alphaValues.push_back(alpha.GetOneControlPoint(i, 1).GetY());
  for (long i = 1; i <= 4; ++i)
    betaValues.push_back(beta.GetOneControlPoint(i, 1).GetZ());
  const std::vector<double> hodograph = LoopStripCoordinates(arc.h);
  std::vector<KORMathVector> crossVectors;
  for (size_t j = 0; j < arc.p.size(); ++j)
    crossVectors.push_back(arc.Cross(j));
  const std::vector<double> cross = LoopStripCoordinates(crossVectors);

  const size_t size = static_cast<size_t>(3 * (d + 4));
  std::vector<double> a(size), y(size);
  BernsteinProduct(3, 4, 1, alphaValues.data(), d - 1, 3, hodograph.data(), 3, a.data());
  BernsteinProduct(3, 3, 1, betaValues.data(), d, 3, cross.data(), 3, y.data());
  // R1 - R0 = -s (Y + A / 3) at pole k of the arc.
  auto offset = [&](long k) {
    const size_t at = static_cast<size_t>(3 * k);
    return -iS * KORMathVector(y[at] + a[at] / 3.0, y[at + 1] + a[at + 1] / 3.0, y[at + 2] + a[at + 2] / 3.0);
  };
  const KORMathVector difference = iAtEnd ? offset(d + 3) - offset(d + 2) : offset(1) - offset(0);
  return (3.0 * static_cast<double>(d + 3) / arc.span) * difference;
}
