#include "KORMathDifferentialGeometry.h"

#include "KORMathConstants.h"

#include <cmath>

namespace
{
// |Su x Sv| compared with |Su|^2 + |Sv|^2: free of the scale of the model and of the parameters.
bool IsRegularSurfacePoint(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iCross)
{
  const double scale = iSu.SquareNorm() + iSv.SquareNorm();
  return iCross.SquareNorm() > KORSquareEpsg * scale * scale;
}

bool IsRegularCurvePoint(const KORMathVector& iD1, const KORMathVector& iD2)
{
  const double bound = KOREpsg * (1.0 + iD2.Norm());
  return iD1.SquareNorm() > bound * bound;
}

// C' x C'' at a regular point when it is not null within the rounding of its factors, else the null
// vector: the osculating plane is defined exactly where it is not null.
KORMathVector CurveCross(const KORMathVector& iD1, const KORMathVector& iD2)
{
  const KORMathVector cross = iD1 ^ iD2;
  if (!IsRegularCurvePoint(iD1, iD2) || cross.SquareNorm() <= KORSquareEpsg * iD1.SquareNorm() * iD2.SquareNorm())
    return KORMathVector();
  return cross;
}

struct FundamentalForms
{
  double e = 0.0, f = 0.0, g = 0.0;
  double l = 0.0, m = 0.0, n = 0.0;
  bool regular = false;
};

FundamentalForms BothForms(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                           const KORMathVector& iSuv, const KORMathVector& iSvv)
{
  FundamentalForms forms;
  FirstFundamentalForm(iSu, iSv, forms.e, forms.f, forms.g);
  KORMathVector normal = iSu ^ iSv;
  forms.regular = IsRegularSurfacePoint(iSu, iSv, normal);
  if (!forms.regular)
    return forms;
  normal /= normal.Norm();
  forms.l = iSuu * normal;
  forms.m = iSuv * normal;
  forms.n = iSvv * normal;
  return forms;
}

double Discriminant(const FundamentalForms& iForms) { return iForms.e * iForms.g - iForms.f * iForms.f; }
} // namespace

double Curvature(const KORMathVector& iD1, const KORMathVector& iD2)
{
  if (!IsRegularCurvePoint(iD1, iD2))
    return 0.0;
  const double speed = iD1.Norm();
  return (iD1 ^ iD2).Norm() / (speed * speed * speed);
}

double Torsion(const KORMathVector& iD1, const KORMathVector& iD2, const KORMathVector& iD3)
{
  const KORMathVector cross = CurveCross(iD1, iD2);
  if (cross.IsNull())
    return 0.0;
  return (cross * iD3) / cross.SquareNorm();
}

KORMathVector MainNormal(const KORMathVector& iD1, const KORMathVector& iD2)
{
  const KORMathVector cross = CurveCross(iD1, iD2);
  if (cross.IsNull())
    return KORMathVector();
  const KORMathVector normal = cross ^ iD1;
  return normal / normal.Norm();
}

KORMathVector Binormal(const KORMathVector& iD1, const KORMathVector& iD2)
{
  const KORMathVector cross = CurveCross(iD1, iD2);
  if (cross.IsNull())
    return KORMathVector();
  return cross / cross.Norm();
}

long IsARegularParam(const KORMathVector& iD1, const KORMathVector& iD2) { return IsRegularCurvePoint(iD1, iD2); }

void FirstFundamentalForm(const KORMathVector& iSu, const KORMathVector& iSv, double& oE, double& oF, double& oG)
{
  oE = iSu * iSu;
  oF = iSu * iSv;
  oG = iSv * iSv;
}

void SecondFundamentalForm(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                           const KORMathVector& iSuv, const KORMathVector& iSvv, double& oL, double& oM, double& oN)
{
  const FundamentalForms forms = BothForms(iSu, iSv, iSuu, iSuv, iSvv);
  oL = forms.l;
  oM = forms.m;
  oN = forms.n;
}

double GaussianCurvature(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                         const KORMathVector& iSuv, const KORMathVector& iSvv)
{
  const FundamentalForms forms = BothForms(iSu, iSv, iSuu, iSuv, iSvv);
  if (!forms.regular)
    return 0.0;
  return (forms.l * forms.n - forms.m * forms.m) / Discriminant(forms);
}

double MeanCurvature(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                     const KORMathVector& iSuv, const KORMathVector& iSvv)
{
  const FundamentalForms forms = BothForms(iSu, iSv, iSuu, iSuv, iSvv);
  if (!forms.regular)
    return 0.0;
  return (forms.e * forms.n - 2.0 * forms.f * forms.m + forms.g * forms.l) / (2.0 * Discriminant(forms));
}

void PrincipalCurvatures(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                         const KORMathVector& iSuv, const KORMathVector& iSvv, double& oMin, double& oMax)
{
  const double mean = MeanCurvature(iSu, iSv, iSuu, iSuv, iSvv);
  const double gaussian = GaussianCurvature(iSu, iSv, iSuu, iSuv, iSvv);
  const double spread = std::sqrt(std::fmax(mean * mean - gaussian, 0.0));
  oMin = mean - spread;
  oMax = mean + spread;
}

long NormalCurvature(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                     const KORMathVector& iSuv, const KORMathVector& iSvv, double iDu, double iDv, double& oCurvature)
{
  oCurvature = 0.0;
  const FundamentalForms forms = BothForms(iSu, iSv, iSuu, iSuv, iSvv);
  const double first = forms.e * iDu * iDu + 2.0 * forms.f * iDu * iDv + forms.g * iDv * iDv;
  if (!forms.regular || !(first > 0.0))
    return 0;
  oCurvature = (forms.l * iDu * iDu + 2.0 * forms.m * iDu * iDv + forms.n * iDv * iDv) / first;
  return 1;
}

long IsARegularSurfaceParam(const KORMathVector& iSu, const KORMathVector& iSv)
{
  return IsRegularSurfacePoint(iSu, iSv, iSu ^ iSv);
}
