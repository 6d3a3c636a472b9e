#include "KORExtractTool.h"

#include "KORFillComb.h"
#include "KORFrFMultiFormAlgebra.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPointsToCubic.h"
#include "KORMathPolynomX.h"
#include "KORMathVector.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Tangents within this cosine run the same way: the boundaries continue each other at the corner.
constexpr double kExtractToolContinuingCosine = 0.999961923064;

double ExtractToolParameterLength(const KORFrFNurbsMultiForm& iComb)
{
  const double* values = nullptr;
  iComb.GetKnotVector()->GetKnots(values);
  return values[iComb.GetKnotVector()->GetNumberOfKnots() - 1] - values[0];
}

void ExtractToolRequireCombs(KORFrFNurbsMultiForm* const* iCombs, long iCount, const char* iFunction)
{
  if (!iCombs)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORExtractTool", iFunction);
  if (iCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORExtractTool", "Count");
  for (long i = 0; i < iCount; ++i)
    KORFillRequireComb(iCombs[i], "KORExtractTool", iFunction);
}

double ExtractToolLeg(const KORFrFNurbsMultiForm& iComb, bool iAtStart)
{
  const long n = iComb.GetNumberOfCPsByForm();
  return iAtStart ? (KORFillPole(iComb, 1, 0) - KORFillPole(iComb, 0, 0)).Norm()
                  : (KORFillPole(iComb, n - 1, 0) - KORFillPole(iComb, n - 2, 0)).Norm();
}

// The cubic of value and slope at both ends of [0, length], its degree lowered while its leading term
// over the range is negligible.
KORMathPolynomX ExtractToolCornerLaw(double iStart, double iStartSlope, double iEnd, double iEndSlope, double iLength)
{
  double coefficients[4];
  KORMathPointsToCubic(iStart, iStartSlope, iEnd, iEndSlope, iLength, coefficients);
  int degree = 3;
  while (degree > 0 && std::fabs(coefficients[degree] * std::pow(iLength, degree)) < KOREpsg)
    --degree;
  return KORMathPolynomX(degree, coefficients);
}

// The form as one form of its own (0 the boundary, 1 the cross vectors).
std::unique_ptr<KORFrFNurbsMultiForm> ExtractToolOneForm(const KORFrFNurbsMultiForm& iComb, bool iCross)
{
  const long n = iComb.GetNumberOfCPsByForm();
  std::vector<KORMathPoint> poles(static_cast<size_t>(n));
  for (long k = 0; k < n; ++k)
  {
    const KORMathPoint& base = KORFillPole(iComb, k, 0);
    poles[static_cast<size_t>(k)] = iCross ? KORMathPoint() + KORFillCross(iComb, k) : base;
  }
  auto form = std::make_unique<KORFrFNurbsMultiForm>();
  form->Set(poles.data(), 0, iComb.GetKnotVector(), 3, 1, nullptr);
  return form;
}

// Raises the multiplicities of a form's inner knots to those of a finer knot vector of the same degree.
void ExtractToolRefineTo(KORFrFNurbsMultiForm& ioForm, const KORKnotVector& iTarget)
{
  const double* values = nullptr;
  iTarget.GetKnots(values);
  for (long rank = 2; rank < iTarget.GetNumberOfKnots(); ++rank)
    ioForm.KnotInsertion(values[rank - 1], iTarget.GetKnotMultiplicity(rank));
}

enum class ExtractToolKnotOutcome
{
  Full,
  C2,
  None
};

ExtractToolKnotOutcome ExtractToolKnotCheck(KORFrFNurbsMultiForm& ioComb, long iAllowC2)
{
  if (ioComb.GetKnotVector()->GetDegree() <= 1)
    return ExtractToolKnotOutcome::None;
  auto continuous = [&](long order) {
    const KORKnotVector& knots = *ioComb.GetKnotVector();
    return knots.IsContinuousOnDomain(order, 1, knots.GetNumberOfArcs()) != 0;
  };
  if (continuous(3))
    return ExtractToolKnotOutcome::Full;
  ioComb.OptimiseContinuities(0.0005, 0, 0, nullptr);
  if (continuous(3))
    return ExtractToolKnotOutcome::Full;
  if (iAllowC2 && continuous(2))
    return ExtractToolKnotOutcome::C2;
  return ExtractToolKnotOutcome::None;
}

void ExtractToolTraceCorner(const char* iTitle, long iA, long iB)
{
  KORTOVOutput::_std_out << iTitle << iA << "  ,  " << iB << "\n";
}
} // namespace

void KORExtractTool::ComputeData(const KORFrFNurbsMultiForm* iComb, long iAtStart, KORMathVector& oSecond,
                                 KORMathVector& oTwist, KORMathVector& oTangent, KORMathVector& oCross)
{
  KORFillRequireComb(iComb, "KORExtractTool", "ComputeData");
  const KORFillEndData data = KORFillComputeEnd(*iComb, iAtStart != 0);
  oSecond = data.second;
  oTwist = data.twist;
  oTangent = data.tangent;
  oCross = data.cross;
}

long KORExtractTool::DecomposeVector(const KORMathVector& iU, const KORMathVector& iV, const KORMathVector& iW,
                                     double& oA, double& oB, double& oC, double iNormU, double iNormV)
{
  const KORMathVector n = iU ^ iV;
  const double norm = n.Norm();
  if (!(norm > (iNormU * iNormV + 1.0) * KOREpsg))
  {
    oC = 0.0;
    return 0;
  }
  oC = (iW * n) / norm;
  const KORMathVector w = iW - (oC / norm) * n;
  // Cramer on the two coordinates that leave out the largest component of the normal: that
  // component is the determinant.
  const double ax = std::fabs(n.GetX()), ay = std::fabs(n.GetY()), az = std::fabs(n.GetZ());
  double u1, u2, v1, v2, w1, w2, det;
  if (ax >= ay && ax >= az)
  {
    u1 = iU.GetY(), u2 = iU.GetZ(), v1 = iV.GetY(), v2 = iV.GetZ(), w1 = w.GetY(), w2 = w.GetZ(), det = n.GetX();
  }
  else if (ay >= az)
  {
    u1 = iU.GetZ(), u2 = iU.GetX(), v1 = iV.GetZ(), v2 = iV.GetX(), w1 = w.GetZ(), w2 = w.GetX(), det = n.GetY();
  }
  else
  {
    u1 = iU.GetX(), u2 = iU.GetY(), v1 = iV.GetX(), v2 = iV.GetY(), w1 = w.GetX(), w2 = w.GetY(), det = n.GetZ();
  }
  oA = (w1 * v2 - w2 * v1) / det;
  oB = (u1 * w2 - u2 * w1) / det;
  return 1;
}

void KORExtractTool::RescaleComb(KORFrFNurbsMultiForm* ioComb, double iScale)
{
  if (!ioComb || ioComb->GetNumberOfForms() < 2 || std::fabs(1.0 - iScale) < KOREpsg)
    return;
  if (!std::isfinite(iScale))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORExtractTool", "RescaleComb");
  KORFillScaleCross(*ioComb, iScale);
}

long KORExtractTool::C11CompatibilityAtCorner(const KORFrFNurbsMultiForm* iA, const KORFrFNurbsMultiForm* iB,
                                              double* oEndOfA, double* oStartOfB, long iConstraintA,
                                              long iConstraintB)
{
  KORFillRequireComb(iA, "KORExtractTool", "C11CompatibilityAtCorner");
  KORFillRequireComb(iB, "KORExtractTool", "C11CompatibilityAtCorner");
  if (!oEndOfA || !oStartOfB)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORExtractTool", "C11CompatibilityAtCorner");
  KORTOVOutput& out = KORTOVOutput::_std_out;
  ExtractToolTraceCorner("KORExtractTool::C11CompatibilityAtCorner avec Contraintes : ", iConstraintA, iConstraintB);
  const KORFillEndData a = KORFillComputeEnd(*iA, false);
  const KORFillEndData b = KORFillComputeEnd(*iB, true);
  const double at = a.tangent.Norm(), ac = a.cross.Norm(), bt = b.tangent.Norm(), bc = b.cross.Norm();

  double alpha1 = 0, beta1 = 0, gamma1 = 0, alpha2 = 0, beta2 = 0, gamma2 = 0;
  long o = DecomposeVector(a.tangent, a.cross, b.tangent, alpha1, beta1, gamma1, at, ac);
  long t = DecomposeVector(b.tangent, b.cross, a.tangent, alpha2, beta2, gamma2, bt, bc);
  if (o && t && b.tangent * a.tangent > at * bt * (1.0 - std::fabs(gamma1)) * kExtractToolContinuingCosine)
  {
    out << "TANGENTES EN U COLINEAIRES APRES PROJECTION" << "\n";
    o = t = 0;
  }

  // One degenerate comb (a point with a row of cross vectors) takes the other's decomposition.
  const bool longA = iA->GetPolygonLength() >= 0.001, longB = iB->GetPolygonLength() >= 0.001;
  if (longA != longB)
  {
    double* longEnd = longA ? oEndOfA : oStartOfB;
    std::fill(longEnd, longEnd + 4, 0.0);
    if (!longA && o)
      oEndOfA[0] = alpha1, oEndOfA[1] = beta1;
    if (!longB && t)
      oStartOfB[0] = -alpha2, oStartOfB[1] = -beta2;
    return 0;
  }

  const double g1 = at <= KOREpsg || bt <= KOREpsg ? 1.0 : std::fabs(gamma1) / bt;
  const double g2 = bt <= KOREpsg || at <= KOREpsg ? 1.0 : std::fabs(gamma2) / at;
  const bool flagged = !o || !t || g1 > KORSqrtEpsg || g2 > KORSqrtEpsg;
  if (flagged)
  {
    if (o && t)
      out << "  -> INCOMPATIBILITE NORMALE : " << std::max(g1, g2) << "\n";
    else
      out << "  -> DIAG FAUX SUR NORMALES" << "\n";
  }
  if (!o || !t)
    return 0;

  oEndOfA[0] = alpha1, oEndOfA[1] = beta1;
  oStartOfB[0] = -alpha2, oStartOfB[1] = -beta2;
  if (!iConstraintA || !iConstraintB)
    return 1;

  // Second order: the twists seen from both combs must cancel; each comb takes half of the mismatch,
  // or, at a flagged corner, the share that its plane can hold.
  const KORMathVector twist = alpha1 * a.second + beta1 * a.twist - alpha2 * b.second - beta2 * b.twist;
  KORMathVector p = -0.5 * twist, q = -0.5 * twist;
  double pa = 0, pb = 0, pc = 0, qa = 0, qb = 0, qc = 0;
  long op = DecomposeVector(a.tangent, a.cross, p, pa, pb, pc, at, ac);
  long oq = DecomposeVector(b.tangent, b.cross, q, qa, qb, qc, bt, bc);
  if (op && oq)
  {
    oEndOfA[2] = pa, oEndOfA[3] = pb;
    oStartOfB[2] = qa, oStartOfB[3] = qb;
    const double sum = std::fabs(pc) + std::fabs(qc);
    if (flagged && sum > KOREpsg)
    {
      const double s = std::fabs(qc) / sum;
      p = -s * twist;
      q = -(1.0 - s) * twist;
      op = DecomposeVector(a.tangent, a.cross, p, pa, pb, pc, at, ac);
      oq = DecomposeVector(b.tangent, b.cross, q, qa, qb, qc, bt, bc);
      if (op && oq)
      {
        oEndOfA[2] = pa, oEndOfA[3] = pb;
        oStartOfB[2] = qa, oStartOfB[3] = qb;
      }
    }
  }
  const double pn = p.Norm(), qn = q.Norm();
  const double d = pn > KOREpsg ? std::fabs(pc) / pn : 1.0;
  const double e = qn > KOREpsg ? std::fabs(qc) / qn : 1.0;
  if (d > KOREpsg || e > KOREpsg)
    out << "  -> DECOMPOSITION PARTIELLE : " << std::max(d, e) << "\n";
  out << "Affichage de tous les diagnostiques : " << o << " , " << t << " , " << op << " , " << oq << "\n";
  return op && oq ? 2 : 1;
}

void KORExtractTool::UpdateTangencyComb(KORFrFNurbsMultiForm* ioComb, double* iStart, double* iEnd, long iMode,
                                        long iAllowC2)
{
  KORFillRequireComb(ioComb, "KORExtractTool", "UpdateTangencyComb");
  if (!iStart || !iEnd)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORExtractTool", "UpdateTangencyComb");
  for (int k = 0; k < 4; ++k)
  {
    if (!std::isfinite(iStart[k]) || !std::isfinite(iEnd[k]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORExtractTool", "UpdateTangencyComb");
  }
  // Worked on a copy: the comb changes only once everything has been computed.
  KORFrFNurbsMultiForm comb(*ioComb);
  const ExtractToolKnotOutcome outcome = ExtractToolKnotCheck(comb, iAllowC2);
  const double length = ExtractToolParameterLength(comb);
  double slopes[4] = {iStart[2], iStart[3], iEnd[2], iEnd[3]};
  if (iMode == 1)
  {
    slopes[0] = slopes[2] = (iEnd[0] - iStart[0]) / length;
    slopes[1] = slopes[3] = (iEnd[1] - iStart[1]) / length;
  }
  const KORMathPolynomX lambda = ExtractToolCornerLaw(iStart[0], slopes[0], iEnd[0], slopes[2], length);
  const KORMathPolynomX mu = ExtractToolCornerLaw(iStart[1], slopes[1], iEnd[1], slopes[3], length);
  KORTOVOutput::_std_out << "ExtractTool : NEW DEGREE : " << lambda.GetDegree() << "  and  " << mu.GetDegree()
                         << "\n";

  const std::unique_ptr<KORFrFNurbsMultiForm> cross = ExtractToolOneForm(comb, true);
  std::unique_ptr<KORFrFNurbsMultiForm> f(MutiplyMultiFormByPolynom(cross.get(), &mu));
  std::unique_ptr<KORFrFNurbsMultiForm> g;
  if (outcome != ExtractToolKnotOutcome::None)
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> boundary = ExtractToolOneForm(comb, false);
    const std::unique_ptr<KORFrFNurbsMultiForm> derived(DeriveMultiForm(boundary.get()));
    g.reset(MutiplyMultiFormByPolynom(derived.get(), &lambda));
  }
  long degree = f->GetKnotVector()->GetDegree();
  if (g)
    degree = std::max(degree, static_cast<long>(g->GetKnotVector()->GetDegree()));
  auto raise = [degree](KORFrFNurbsMultiForm& ioForm) {
    const long missing = degree - ioForm.GetKnotVector()->GetDegree();
    if (missing > 0)
      ioForm.IncreaseDegree(missing);
  };
  raise(*f);
  raise(comb);
  if (g)
  {
    raise(*g);
    if (outcome == ExtractToolKnotOutcome::C2)
    {
      const KORKnotVector target(*f->GetKnotVector());
      g->ChangeKnotVector(&target, 1, 1);
    }
    else
    {
      const KORKnotVector target(*g->GetKnotVector());
      ExtractToolRefineTo(comb, target);
      ExtractToolRefineTo(*f, target);
    }
  }
  const long n = comb.GetNumberOfCPsByForm();
  if (f->GetNumberOfCPsByForm() != n || (g && g->GetNumberOfCPsByForm() != n))
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  for (long k = 0; k < n; ++k)
  {
    KORMathPoint row = KORFillPole(comb, k, 0) + (KORFillPole(*f, k, 0) - KORMathPoint());
    if (g)
      row += KORFillPole(*g, k, 0) - KORMathPoint();
    comb.SetOneControlPoint(k + 1, 2, row);
  }
  *ioComb = comb;
}

long KORExtractTool::DeformComb(KORFrFNurbsMultiForm* ioA, KORFrFNurbsMultiForm* ioB, long iConstraintA,
                                long iConstraintB)
{
  KORFillRequireComb(ioA, "KORExtractTool", "DeformComb");
  KORFillRequireComb(ioB, "KORExtractTool", "DeformComb");
  ExtractToolTraceCorner("KORExtractTool::DeformComb avec Contraintes : ", iConstraintA, iConstraintB);
  {
    const KORFillEndData a = KORFillComputeEnd(*ioA, false);
    const KORFillEndData b = KORFillComputeEnd(*ioB, true);
    if (b.tangent * a.tangent > a.tangent.Norm() * b.tangent.Norm() * kExtractToolContinuingCosine)
      return 0;
  }
  KORFrFNurbsMultiForm& combA = *ioA;
  KORFrFNurbsMultiForm& combB = *ioB;
  for (KORFrFNurbsMultiForm* comb : {ioA, ioB})
  {
    const long degree = comb->GetKnotVector()->GetDegree();
    if (degree < 3)
      comb->IncreaseDegree(3 - degree);
  }
  const long nA = combA.GetNumberOfCPsByForm(), nB = combB.GetNumberOfCPsByForm();
  auto moved = [](long n, long constraint) {
    const long k = constraint ? 4 : std::max(2L, n / 3);
    return std::min(k, n / 2);
  };
  const long kA = moved(nA, iConstraintA), kB = moved(nB, iConstraintB);
  auto shift = [](KORFrFNurbsMultiForm& ioComb, long iPole, const KORMathVector& iBy) {
    ioComb.SetOneControlPoint(iPole, 2, KORFillPole(ioComb, iPole - 1, 1) + iBy);
  };

  KORFillEndData a = KORFillComputeEnd(combA, false);
  KORFillEndData b = KORFillComputeEnd(combB, true);
  const KORMathVector toA = b.tangent - a.cross;
  if (toA.SquareNorm() > KORSquareEpsg)
  {
    for (long i = 0; i < kA; ++i)
    {
      const double w = 1.0 - static_cast<double>(i) / static_cast<double>(kA);
      shift(combA, nA - i, (w * w) * toA);
    }
  }
  const KORMathVector toB = -(b.cross + a.tangent);
  if (toB.SquareNorm() > KORSquareEpsg)
  {
    for (long i = 0; i < kB; ++i)
    {
      const double w = 1.0 - static_cast<double>(i) / static_cast<double>(kB);
      shift(combB, i + 1, (w * w) * toB);
    }
  }

  a = KORFillComputeEnd(combA, false);
  b = KORFillComputeEnd(combB, true);
  double weight = 0.0;
  if ((iConstraintA != 0) != (iConstraintB != 0))
    weight = iConstraintA ? 1.0 : 0.0;
  else
  {
    const double lA = ExtractToolLeg(combA, false), lB = ExtractToolLeg(combB, true);
    if (lA + lB < KOREpsg)
      return 1;
    weight = lA / (lA + lB);
  }
  // Both ends take the twist t (A) and -t (B).
  const KORMathVector t = weight * a.twist - (1.0 - weight) * b.twist;
  const double* knotsA = nullptr;
  const double* knotsB = nullptr;
  combA.GetKnotVector()->GetKnots(knotsA);
  combB.GetKnotVector()->GetKnots(knotsB);
  const long lastA = combA.GetKnotVector()->GetNumberOfKnots() - 1;
  const KORMathVector byA = ((knotsA[lastA] - knotsA[lastA - 1]) / combA.GetKnotVector()->GetDegree()) * (a.twist - t);
  const KORMathVector byB = (-(knotsB[1] - knotsB[0]) / combB.GetKnotVector()->GetDegree()) * (t + b.twist);
  if (byA.SquareNorm() > KORSquareEpsg)
  {
    for (long r = 1; r <= kA - 1; ++r)
    {
      const double w = 1.0 - static_cast<double>(r - 1) / static_cast<double>(kA - 1);
      shift(combA, nA - r, (w * w) * byA);
    }
  }
  if (byB.SquareNorm() > KORSquareEpsg)
  {
    for (long r = 1; r <= kB - 1; ++r)
    {
      const double w = 1.0 - static_cast<double>(r - 1) / static_cast<double>(kB - 1);
      shift(combB, 1 + r, (w * w) * byB);
    }
  }
  return 2;
}

void KORExtractTool::NBordersCase(KORFrFNurbsMultiForm** ioCombs, long iCount, double iScale, long iClosed,
                                  long iCompatibility, long iDeform, const long* iConstraints)
{
  ExtractToolRequireCombs(ioCombs, iCount, "NBordersCase");
  if (!std::isfinite(iScale) || std::fabs(iScale) <= KOREpsg)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORExtractTool", "Scale");
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "KORExtractTool::NBordersCase with " << iCount << " borders." << "\n";
  auto constraint = [iConstraints](long i) { return iConstraints ? iConstraints[i] : 0L; };
  // Worked on copies: the caller's combs change only when every step has succeeded.
  std::vector<KORFrFNurbsMultiForm> work;
  work.reserve(static_cast<size_t>(iCount));
  for (long i = 0; i < iCount; ++i)
    work.emplace_back(*ioCombs[i]);
  std::vector<KORFrFNurbsMultiForm*> combs;
  for (KORFrFNurbsMultiForm& comb : work)
    combs.push_back(&comb);
  // Corners: (i - 1, i) for i = 1 .. count - 1, then (count - 1, 0) when closed.
  std::vector<std::pair<long, long>> corners;
  for (long i = 1; i < iCount; ++i)
    corners.emplace_back(i - 1, i);
  if (iClosed)
    corners.emplace_back(iCount - 1, 0);
  std::vector<char> marked(static_cast<size_t>(iCount), 0);

  if (iCompatibility)
  {
    // Per comb: start (a, b, a', b') then end.
    std::vector<double> coefficients(static_cast<size_t>(8 * iCount), 0.0);
    for (long i = 0; i < iCount; ++i)
      coefficients[static_cast<size_t>(8 * i + 1)] = coefficients[static_cast<size_t>(8 * i + 5)] = 1.0 / iScale;
    // Diagnostic of the corner at the start of comb i is entry i; the end of the last comb is entry count.
    std::vector<long> diagnostics(static_cast<size_t>(iCount + 1), 0);
    for (const auto& corner : corners)
    {
      const long first = corner.first, second = corner.second;
      if (!constraint(first) && !constraint(second))
        continue;
      const long diagnostic = C11CompatibilityAtCorner(
          combs[first], combs[second], &coefficients[static_cast<size_t>(8 * first + 4)],
          &coefficients[static_cast<size_t>(8 * second)], constraint(first), constraint(second));
      diagnostics[static_cast<size_t>(second)] = diagnostic;
      if (second == 0)
        diagnostics[static_cast<size_t>(iCount)] = diagnostic;
    }
    out << "Affichage des Diagnostiques par coins : ";
    for (const long diagnostic : diagnostics)
      out << "   " << diagnostic;
    out << "\n";
    for (long i = 0; i < iCount; ++i)
    {
      const long e = diagnostics[static_cast<size_t>(i)], f = diagnostics[static_cast<size_t>(i + 1)];
      if (!e && !f)
        continue;
      const long mode = (e == 0 || f == 0 || (e == 1 && f == 1)) ? 1 : 3;
      UpdateTangencyComb(combs[i], &coefficients[static_cast<size_t>(8 * i)],
                         &coefficients[static_cast<size_t>(8 * i + 4)], mode, 1);
      marked[static_cast<size_t>(i)] = 1;
    }
  }
  if (iDeform)
  {
    for (const auto& corner : corners)
    {
      if (DeformComb(combs[corner.first], combs[corner.second], constraint(corner.first),
                     constraint(corner.second)) != 0)
        marked[static_cast<size_t>(corner.first)] = marked[static_cast<size_t>(corner.second)] = 1;
    }
  }
  for (long i = 0; i < iCount; ++i)
  {
    if (marked[static_cast<size_t>(i)])
      RescaleComb(combs[i], iScale);
  }
  for (long i = 0; i < iCount; ++i)
    *ioCombs[i] = work[static_cast<size_t>(i)];
}
