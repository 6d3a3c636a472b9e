#include "KORMmSketch.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORI2DWFFactory.h"
#include "KORI2DWireFactory.h"
#include "KORISketch.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMathPoint.h"
#include "KORMmPartContainer.h"
#include "Modeler/KORMmCenterLine2D.h"
#include "Modeler/KORMmPoint2D.h"
#include "TIE_KORI2DCurve.h"
#include "TIE_KORI2DPoint.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORI2DWFFactory.h"
#include "TIE_KORI2DWireFactory.h"
#include "TIE_KORISketch.h"

#include <array>
#include <cmath>
#include <string>

KORImplementClass(KORMmSketch, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORISketch, KORMmSketch)
KORImplementTIE(KORI2DWFFactory, KORMmSketch)
KORImplementTIE(KORI2DWireFactory, KORMmSketch)
KORImplementClass(KORMmPoint2D, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORI2DPoint, KORMmPoint2D)
KORImplementClass(KORMmCenterLine2D, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORI2DCurve, KORMmCenterLine2D)

namespace
{
void KORMmUnit(const double* iVector, double* oUnit)
{
  const double length = std::sqrt(iVector[0] * iVector[0] + iVector[1] * iVector[1] + iVector[2] * iVector[2]);
  for (int i = 0; i < 3; ++i)
    oUnit[i] = iVector[i] / length;
}

// A curve of a profile seen in the sketch: its start, quarter, middle, three-quarter and end points.
struct KORMmProfileSamples
{
  std::array<std::array<double, 2>, 5> at;
  bool straight = false;
};

bool KORMmSameUV(const std::array<double, 2>& iA, const std::array<double, 2>& iB)
{
  return std::hypot(iA[0] - iB[0], iA[1] - iB[1]) <= 1e-9 * (1.0 + std::hypot(iA[0], iA[1]));
}

// A handle taking over the creation's reference.
KORISpecObject_var KORMmAdopt(KORISpecObject* iMade)
{
  KORISpecObject_var held(iMade);
  if (iMade)
    iMade->Release();
  return held;
}
} // namespace

KORMmSketch::KORMmSketch(KORMmPartContainer* iContainer)
  : KORFeature(KORUnicodeString("Sketch"), KORUnicodeString("")), _container(iContainer)
{
}

KORMmSketch::~KORMmSketch() = default;

// The container checks the plane before making the sketch.
void KORMmSketch::SetPlane(const double* iOrigin, const double* iFirst, const double* iSecond)
{
  for (int i = 0; i < 3; ++i)
    _origin[i] = iOrigin[i];
  KORMmUnit(iFirst, _first);
  KORMmUnit(iSecond, _second);
}

int KORMmSketch::OpenEdition()
{
  _inEdition = true;
  return 1;
}

int KORMmSketch::CloseEdition(int)
{
  const bool wasOpen = _inEdition;
  _inEdition = false;
  return wasOpen ? 1 : 0;
}

void KORMmSketch::GetAbsolutAxis(double* oOrigin, double* oFirst, double* oSecond) const
{
  for (int i = 0; i < 3; ++i)
  {
    oOrigin[i] = _origin[i];
    oFirst[i] = _first[i];
    oSecond[i] = _second[i];
  }
}

bool KORMmSketch::CanMake() const
{
  // The container may have ended, or the sketch moved to another document.
  return _inEdition && GetDocument() == _container;
}

KORISpecObject* KORMmSketch::MakeAside(const char* iType, const std::vector<KORFeature::Value>& iArguments)
{
  KORFeature* feature = nullptr;
  if (std::string(iType) == "Point2D")
    feature = new KORMmPoint2D(std::get<double>(iArguments[0]), std::get<double>(iArguments[1]));
  else
    feature = new KORFeature(KORUnicodeString(iType), KORUnicodeString(""));
  _container->Join(feature, iArguments);
  return feature;
}

KORISpecObject* KORMmSketch::MakeElement(const char* iType, const std::vector<KORFeature::Value>& iArguments)
{
  if (!CanMake() || _container->ConsumeScriptedNull(iType))
    return nullptr;
  KORFeature* element = std::string(iType) == "CenterLine2D"
                          ? new KORMmCenterLine2D
                          : new KORFeature(KORUnicodeString(iType), KORUnicodeString(""));
  _container->Join(element, iArguments);
  _elements.emplace_back(static_cast<KORISpecObject*>(element));
  return element;
}

KORISpecObject* KORMmSketch::CreateLine(double iStartU, double iStartV, double iEndU, double iEndV)
{
  if (!std::isfinite(iStartU) || !std::isfinite(iStartV) || !std::isfinite(iEndU) || !std::isfinite(iEndV))
    return nullptr;
  if (iStartU == iEndU && iStartV == iEndV)
    return nullptr;
  return MakeElement("Line2D", {iStartU, iStartV, iEndU, iEndV});
}

KORISpecObject* KORMmSketch::CreateCircle(double iCenterU, double iCenterV, double iRadius)
{
  if (!std::isfinite(iCenterU) || !std::isfinite(iCenterV) || !std::isfinite(iRadius) || iRadius <= 0)
    return nullptr;
  return MakeElement("Circle2D", {iCenterU, iCenterV, iRadius});
}

KORISpecObject* KORMmSketch::GetElement(int iIndex) const
{
  return iIndex >= 1 && iIndex <= GetElementCount() ? static_cast<KORISpecObject*>(_elements[static_cast<size_t>(iIndex - 1)])
                                                    : nullptr;
}

KORISpecObject* KORMmSketch::CreateCenterLine(double iU, double iV, double iDirectionU, double iDirectionV)
{
  if (!std::isfinite(iU) || !std::isfinite(iV) || !std::isfinite(iDirectionU) || !std::isfinite(iDirectionV))
    return nullptr;
  if (!(std::hypot(iDirectionU, iDirectionV) > 0))
    return nullptr;
  return MakeElement("CenterLine2D", {iU, iV, iDirectionU, iDirectionV});
}

KORISpecObject* KORMmSketch::MarkProfile(KORISpecObject* iCurve, int iCode, int iFlag)
{
  if (!CanMake() || _container->ConsumeScriptedNull("ProfileMark"))
    return nullptr;
  return MakeAside("ProfileMark", {KORBaseUnknown_var(iCurve), long{iCode}, long{iFlag}});
}

KORISpecObject* KORMmSketch::CreateCircleArc(double iStartU, double iStartV, double iMiddleU, double iMiddleV,
                                             double iEndU, double iEndV, int iFlag)
{
  const double values[] = {iStartU, iStartV, iMiddleU, iMiddleV, iEndU, iEndV};
  for (double value : values)
    if (!std::isfinite(value))
      return nullptr;
  // Three points in a line (or two of them equal) make no circle.
  const double cross = (iMiddleU - iStartU) * (iEndV - iStartV) - (iMiddleV - iStartV) * (iEndU - iStartU);
  const double scale = std::hypot(iMiddleU - iStartU, iMiddleV - iStartV) * std::hypot(iEndU - iStartU, iEndV - iStartV);
  if (!(std::fabs(cross) > 1e-12 * scale))
    return nullptr;
  return MakeElement("Arc2D", {iStartU, iStartV, iMiddleU, iMiddleV, iEndU, iEndV, long{iFlag}});
}

int KORMmSketch::CreateProfile(int iClosed, int iCount, KORCurve* const* iCurves, const int* iDomains,
                               KORListValKORISpecObject_var& oPoints, KORListValKORISpecObject_var& oCurves, int)
{
  if (!CanMake() || iCount < 1 || !iCurves || !iDomains)
    return 1;
  // Every curve is read before anything is made.
  std::vector<KORMmProfileSamples> samples(static_cast<size_t>(iCount));
  for (int i = 0; i < iCount; ++i)
  {
    const KORCurve* curve = iCurves[i];
    if (!curve)
      return 1;
    KORCrvLimits limits;
    curve->GetLimits(limits);
    KORMmProfileSamples& sample = samples[static_cast<size_t>(i)];
    for (size_t k = 0; k < sample.at.size(); ++k)
    {
      KORMathPoint point;
      curve->Eval(KORCrvParam(0.25 * static_cast<double>(k), limits), KORCrvEvalCommand::EvalPoint, &point, nullptr,
                  nullptr, nullptr);
      double xyz[3];
      point.GetCoord(xyz);
      double uv[2] = {0, 0};
      for (int c = 0; c < 3; ++c)
      {
        uv[0] += (xyz[c] - _origin[c]) * _first[c];
        uv[1] += (xyz[c] - _origin[c]) * _second[c];
      }
      if (!std::isfinite(uv[0]) || !std::isfinite(uv[1]))
        return 1;
      sample.at[k] = {uv[0], uv[1]};
    }
    const auto& a = sample.at.front();
    const auto& b = sample.at.back();
    const double chord = std::hypot(b[0] - a[0], b[1] - a[1]);
    sample.straight = chord > 0;
    for (size_t k = 1; k + 1 < sample.at.size() && sample.straight; ++k)
    {
      const double off = ((sample.at[k][0] - a[0]) * (b[1] - a[1]) - (sample.at[k][1] - a[1]) * (b[0] - a[0])) / chord;
      sample.straight = std::fabs(off) <= 1e-9 * (1.0 + chord);
    }
  }
  if (_container->ConsumeScriptedNull("Profile"))
    return 1;
  KORISpecObject_var previous;
  KORISpecObject_var first;
  int firstOfDomain = 0;
  for (int i = 0; i < iCount; ++i)
  {
    const KORMmProfileSamples& sample = samples[static_cast<size_t>(i)];
    const auto& start = sample.at.front();
    const auto& middle = sample.at[2];
    const auto& end = sample.at.back();
    const bool sameDomain = i > 0 && iDomains[i] == iDomains[i - 1];
    if (!sameDomain)
      firstOfDomain = i;
    KORISpecObject_var startPoint;
    if (sameDomain && KORMmSameUV(samples[static_cast<size_t>(i - 1)].at.back(), start))
      startPoint = previous;
    else
      startPoint = KORMmAdopt(MakeAside("Point2D", {start[0], start[1]}));
    if (!sameDomain)
      first = startPoint;
    const bool lastOfDomain = i + 1 == iCount || iDomains[i + 1] != iDomains[i];
    KORISpecObject_var endPoint;
    if (iClosed && lastOfDomain && KORMmSameUV(end, samples[static_cast<size_t>(firstOfDomain)].at.front()))
      endPoint = first;
    else
      endPoint = KORMmAdopt(MakeAside("Point2D", {end[0], end[1]}));
    KORISpecObject* made =
      sample.straight ? MakeElement("Line2D", {start[0], start[1], end[0], end[1]})
                      : MakeElement("Curve2D", {start[0], start[1], middle[0], middle[1], end[0], end[1]});
    oCurves.Append(KORMmAdopt(made));
    oPoints.Append(startPoint);
    oPoints.Append(endPoint);
    previous = endPoint;
  }
  return 0;
}
