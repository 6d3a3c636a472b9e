#ifndef KORFrFImplicitProfileTestScene_h
#define KORFrFImplicitProfileTestScene_h

#include "KORConstantLaw.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFImplicitProfile.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFShapeConstraint.h"
#include "KORGeoOpInError.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathPlane.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Local coordinates placed by one rigid motion, tilted and off the origin.
class KORImplProfPlacement
{
public:
  KORImplProfPlacement()
  {
    const double axis[3] = {1.0 / std::sqrt(14.0), 2.0 / std::sqrt(14.0), 3.0 / std::sqrt(14.0)};
    const double c = std::cos(0.7);
    const double s = std::sin(0.7);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        _r[i][j] = (1 - c) * axis[i] * axis[j] + (i == j ? c : 0.0);
    _r[0][1] -= s * axis[2];
    _r[1][0] += s * axis[2];
    _r[0][2] += s * axis[1];
    _r[2][0] -= s * axis[1];
    _r[1][2] -= s * axis[0];
    _r[2][1] += s * axis[0];
  }
  KORMathPoint operator()(double iX, double iY, double iZ) const
  {
    const KORMathVector v = Direction(iX, iY, iZ);
    return KORMathPoint(5.0 + v.GetX(), -3.0 + v.GetY(), 2.0 + v.GetZ());
  }
  KORMathVector Direction(double iX, double iY, double iZ) const
  {
    const double local[3] = {iX, iY, iZ};
    double world[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        world[i] += _r[i][j] * local[j];
    return KORMathVector(world[0], world[1], world[2]);
  }

private:
  double _r[3][3];
};

inline const KORImplProfPlacement KORImplProfPlace;

// A straight guide across the sweep: local x from 0 to 10, (y, z) moving linearly from start to end.
struct KORImplProfGuide
{
  double y0, z0, y1, z1;
  KORMathPoint At(double iW) const { return KORImplProfPlace(10.0 * iW, y0 + iW * (y1 - y0), z0 + iW * (z1 - z0)); }
};

// The guides of a profile (limit ones, then middle ones), an orthogonal frame on a spine along local x
// from 0 to 10 (so that the section plane at w is x = 10 w) and the intersection coupling of the first
// iCoupled guides (all by default), in that order.
class KORImplProfScene
{
public:
  KORImplProfScene(std::vector<KORImplProfGuide> iLimits, std::vector<KORImplProfGuide> iMiddles, long iCoupled = -1)
    : _limitData(std::move(iLimits)), _middleData(std::move(iMiddles))
  {
    _spine = CreateCompositeCurve(_container.Segment(KORImplProfPlace(0, 0, 0), KORImplProfPlace(10, 0, 0)));
    for (const KORImplProfGuide& guide : _limitData)
      _limits.push_back(MakeGuide(guide));
    for (const KORImplProfGuide& guide : _middleData)
      _middles.push_back(MakeGuide(guide));
    const long all = static_cast<long>(_limits.size() + _middles.size());
    const long coupled = iCoupled < 0 ? all : iCoupled;
    for (long i = 0; i < coupled; ++i)
      _coupled.Append(i < static_cast<long>(_limits.size()) ? _limits[i] : _middles[i - _limits.size()]);
    _frame = CreateOrthoMovingFrame(_spine);
    _coupling = CreateIntersectCoupling(Factory(), &_coupled, _frame, 0);
    _guides = CreateSetOfGuides(static_cast<long>(_limits.size()), _limits.data(), static_cast<long>(_middles.size()),
                                _middles.data(), 0, nullptr);
  }
  ~KORImplProfScene()
  {
    Remove(_guides);
    Remove(_coupling);
    Remove(_frame);
    for (KORFrFCompositeCurve*& guide : _limits)
      Remove(guide);
    for (KORFrFCompositeCurve*& guide : _middles)
      Remove(guide);
    Remove(_spine);
  }
  KORImplProfScene(const KORImplProfScene&) = delete;
  KORImplProfScene& operator=(const KORImplProfScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  KORFrFSetOfGuides* Guides() const { return _guides; }
  KORFrFMovingFrame* Frame() const { return _frame; }
  KORFrFCoupling* Coupling() const { return _coupling; }
  KORFrFCompositeCurve* LimitCcv(long iIndex) const { return _limits[iIndex]; }
  KORLaw* Law(double iValue) const { return Factory()->CreateConstantLaw(0.0, 1.0, iValue); }
  // Limit guides first, then middle ones.
  KORMathPoint GuidePoint(long iIndex, double iW) const
  {
    const long limits = static_cast<long>(_limitData.size());
    return (iIndex < limits ? _limitData[iIndex] : _middleData[iIndex - limits]).At(iW);
  }
  // The section plane's unit normal at w.
  KORMathVector SectionNormal(double iW) const
  {
    const std::unique_ptr<KORMathPlane> plane(_frame->GetSectionPlane(iW));
    return plane->GetNormal();
  }
  std::unique_ptr<KORMathPlane> SectionPlane(double iW) const
  {
    return std::unique_ptr<KORMathPlane>(_frame->GetSectionPlane(iW));
  }

private:
  KORFrFCompositeCurve* MakeGuide(const KORImplProfGuide& iGuide) const
  {
    return CreateCompositeCurve(_container.Segment(iGuide.At(0.0), iGuide.At(1.0)));
  }

  KORFrFTestContainer _container;
  std::vector<KORImplProfGuide> _limitData;
  std::vector<KORImplProfGuide> _middleData;
  KORFrFCompositeCurve* _spine = nullptr;
  std::vector<KORFrFCompositeCurve*> _limits;
  std::vector<KORFrFCompositeCurve*> _middles;
  KORListPtrKORFrFCompositeCurve _coupled;
  KORFrFMovingFrame* _frame = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  KORFrFSetOfGuides* _guides = nullptr;
};

// A profile removed at the end of its scope.
struct KORImplProfDeleter
{
  void operator()(KORFrFImplicitProfile* iProfile) const { Remove(iProfile); }
};
using KORImplProfHandle = std::unique_ptr<KORFrFImplicitProfile, KORImplProfDeleter>;

struct KORImplProfConstraintDeleter
{
  void operator()(KORFrFShapeConstraint* iConstraint) const { Remove(iConstraint); }
};
using KORImplProfConstraintHandle = std::unique_ptr<KORFrFShapeConstraint, KORImplProfConstraintDeleter>;

// The section at w as a multiform (null when Eval answers 0).
inline std::unique_ptr<KORFrFNurbsMultiForm> KORImplProfSection(KORFrFImplicitProfile& iProfile, double iW)
{
  KORFrFNurbsMultiForm* section = nullptr;
  if (!iProfile.Eval(iW, nullptr, 3, &section))
    return nullptr;
  return std::unique_ptr<KORFrFNurbsMultiForm>(section);
}

// Points of a one-arc (rational) Bezier form by de Casteljau on its homogeneous poles, independent of the
// library's evaluation; iCount + 1 points from start to end.
inline std::vector<KORMathPoint> KORImplProfSample(const KORFrFNurbsMultiForm& iForm, int iCount)
{
  const long n = iForm.GetNumberOfCPs();
  const KORMathPoint* poles = iForm.GetControlPoints();
  const double* weights = iForm.GetWeights();
  std::vector<KORMathPoint> points;
  for (int k = 0; k <= iCount; ++k)
  {
    const double t = static_cast<double>(k) / iCount;
    std::vector<double> h(4 * n);
    for (long i = 0; i < n; ++i)
    {
      const double w = weights ? weights[i] : 1.0;
      h[4 * i] = poles[i].GetX() * w;
      h[4 * i + 1] = poles[i].GetY() * w;
      h[4 * i + 2] = poles[i].GetZ() * w;
      h[4 * i + 3] = w;
    }
    for (long r = 1; r < n; ++r)
      for (long i = 0; i < n - r; ++i)
        for (int c = 0; c < 4; ++c)
          h[4 * i + c] = (1 - t) * h[4 * i + c] + t * h[4 * (i + 1) + c];
    points.emplace_back(h[0] / h[3], h[1] / h[3], h[2] / h[3]);
  }
  return points;
}

// The message key of the keyed operator error a call raises; empty when it raises none.
inline std::string KORImplProfKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpInError& error)
  {
    return std::string(error.GetMsgCatalog()) + ":" + error.GetMsgId();
  }
  return "";
}

#endif
