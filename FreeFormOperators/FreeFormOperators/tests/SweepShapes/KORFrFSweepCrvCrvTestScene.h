#ifndef KORFrFSweepCrvCrvTestScene_h
#define KORFrFSweepCrvCrvTestScene_h

#include "KORBreakInfo.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepCrvCrvMk2.h"
#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "Support/KORFrFTestContainer.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// Sweeps of the curve/curve shape: guides of 20 cubic arcs each, wavy, drawn in a frame tilted off every
// canonical direction and moved off the origin; a frame whose section planes stay normal to the frame's
// third axis; the intersection coupling of the guides with those planes. Profiles are drawn at their
// sweep parameter in the section plane, in the chord frame of the first two guides (x along the chord,
// y across it, both scaled by the chord's length), split at the guides.
inline KORMathAxis CrvCrvTTilted()
{
  const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
  const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
  return KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
}

// A profile drawn in chord coordinates: pieces of (x, y) poles, each piece's first pole repeating the
// previous piece's last one.
struct CrvCrvTDrawing
{
  std::vector<std::vector<std::array<double, 2>>> pieces;
};

// Three pieces of 6, 8 and 6 poles (20 in all) with corners at both guides; iShape changes the bulges.
inline CrvCrvTDrawing CrvCrvTThreePieces(double iShape)
{
  CrvCrvTDrawing drawing;
  std::vector<std::array<double, 2>> left, middle, right;
  for (int k = 0; k < 6; ++k)
  {
    const double x = -0.6 + 0.12 * k;
    left.push_back({x, -(0.4 + iShape) * x + (k < 5 ? 0.03 * std::sin(3. * k) : 0.)});
  }
  for (int k = 0; k < 8; ++k)
  {
    const double x = k / 7.;
    middle.push_back({x, (0.5 + iShape) * std::sin(std::numbers::pi * x) + 0.1 * iShape * std::sin(2. * std::numbers::pi * x)});
  }
  for (int k = 0; k < 6; ++k)
  {
    const double x = 1. + 0.12 * k;
    right.push_back({x, (0.3 + iShape) * (x - 1.) + (k > 0 ? 0.02 * std::cos(2. * k) : 0.)});
  }
  drawing.pieces = {left, middle, right};
  return drawing;
}

struct CrvCrvTProfileDeleter
{
  void operator()(KORFrFProfile* iProfile) const
  {
    KORFrFProfile* profile = iProfile;
    Remove(profile);
  }
};
using CrvCrvTProfile = std::unique_ptr<KORFrFProfile, CrvCrvTProfileDeleter>;

// A set of base curves that borrows another one and answers its own closure.
class CrvCrvTClosedSet : public KORFrFSetOfBaseCurves
{
public:
  CrvCrvTClosedSet(KORFrFSetOfBaseCurves* iInner, long iClosure) : _inner(iInner), _closure(iClosure) {}
  long GetNumberOfBaseCurves() const override { return _inner->GetNumberOfBaseCurves(); }
  long GetClosure() const override { return _closure; }
  KORFrFProfile* GetOneBaseCurve(long iIndex) const override { return _inner->GetOneBaseCurve(iIndex); }
  void SetOrientations(const long* iOrientations) override { _inner->SetOrientations(iOrientations); }
  long GetOneBaseOrientation(long iIndex) const override { return _inner->GetOneBaseOrientation(iIndex); }
  void SetAxis(long iIndex, KORMathAxis* iAxis) override { _inner->SetAxis(iIndex, iAxis); }
  void Insert(long iIndex, KORFrFProfile* iProfile) override { _inner->Insert(iIndex, iProfile); }
  void Append(KORFrFProfile* iProfile) override { _inner->Append(iProfile); }
  void ComputeFixedPoints(KORMathPoint*& oStart, KORMathPoint*& oEnd) override { _inner->ComputeFixedPoints(oStart, oEnd); }

private:
  KORFrFSetOfBaseCurves* _inner;
  long _closure;
};

class CrvCrvTScene
{
public:
  // iGuides wavy guides side by side along the tilted frame's third axis, 12 long.
  // iIntersect 0 couples the guides by normalised arc length instead. iGuide gives the poles of the
  // guides in the tilted frame (guide, s from 0 to 1), 12 s along its third axis.
  using GuideShape = std::function<std::array<double, 2>(int, double)>;
  explicit CrvCrvTScene(int iGuides = 2, unsigned char iIntersect = 1, const GuideShape& iGuide = nullptr,
                        int iPoles = 23, long iDegree = 3)
  {
    const KORMathAxis axis = CrvCrvTTilted();
    for (int g = 0; g < iGuides; ++g)
    {
      std::vector<KORMathPoint> poles;
      for (int k = 0; k < iPoles; ++k)
      {
        const double s = k / (iPoles - 1.);
        const std::array<double, 2> xy = iGuide ? iGuide(g, s)
                                                : std::array<double, 2>{-2. + 4. * g + 0.3 * std::sin(3. * s + g),
                                                                        0.4 * std::cos(2. * s) + 0.7 * g * g * s};
        poles.push_back(axis.EvalPoint(xy[0], xy[1], 12. * s));
      }
      KORCurve* curve = _container.Nurbs(iDegree, poles);
      _ccvs.push_back(CreateCompositeCurve(curve));
      _list.Append(_ccvs.back());
    }
    _normal = axis.GetThirdDirection();
    _frame.reset(CreateParallelToPlaneMovingFrame(_ccvs[0], &_normal));
    if (iIntersect)
      _coupling.reset(CreateIntersectCoupling(_container.Factory(), &_list, _frame.get(), 1));
    else
      _coupling.reset(CreateCurvilinearCoupling(static_cast<long>(_ccvs.size()), _ccvs.data()));
    _guides.reset(CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), iGuides, _ccvs.data(), 0,
                                    static_cast<KORGeometry**>(nullptr)));
  }
  ~CrvCrvTScene()
  {
    _profiles.clear();
    for (KORFrFCompositeCurve*& chain : _profileChains)
      Remove(chain);
    KORFrFSetOfGuides* guides = _guides.release();
    Remove(guides);
    _coupling.reset();
    _frame.reset();
    for (KORFrFCompositeCurve*& ccv : _ccvs)
      Remove(ccv);
  }
  CrvCrvTScene(const CrvCrvTScene&) = delete;
  CrvCrvTScene& operator=(const CrvCrvTScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  const KORFrFTestContainer& Container() const { return _container; }

  KORFrFSetOfGuides* Guides() const { return _guides.get(); }
  KORFrFMovingFrame* Frame() const { return _frame.get(); }
  KORFrFCoupling* Coupling() const { return _coupling.get(); }
  int GuideCount() const { return static_cast<int>(_ccvs.size()); }

  // The guide points at w, through the coupling (independent of the shape).
  std::vector<KORMathPoint> GuidePoints(double iW) const
  {
    std::vector<KORFrFCCvParam> params(_ccvs.size());
    _coupling->EvalCouplingParameters(iW, params.data());
    std::vector<KORMathPoint> points(_ccvs.size());
    for (size_t g = 0; g < _ccvs.size(); ++g)
      _ccvs[g]->EvalPoint(params[g], &points[g]);
    return points;
  }
  KORMathVector Normal(double iW) const
  {
    KORMathAxis axis;
    _frame->GetAxisSystem(iW, axis);
    return axis.GetThirdDirection();
  }
  // The point of chord coordinates (x, y, z) at w: guide 0 + x C + y (N ^ C) + z N, C the chord to guide 1.
  KORMathPoint ChordPoint(double iW, double iX, double iY, double iZ = 0.) const
  {
    const std::vector<KORMathPoint> points = GuidePoints(iW);
    KORMathAxis axis;
    _frame->GetAxisSystem(iW, axis);
    const KORMathVector n = axis.GetThirdDirection();
    KORMathVector chord = points.size() > 1 ? points[1] - points[0] : KORMathVector(axis.GetFirstDirection());
    chord = chord - (chord * n) * n;
    return points[0] + iX * chord + iY * (n ^ chord) + iZ * n;
  }

  // A profile drawn at w: one NURBS piece per drawn piece, transformation index k for piece k, and a
  // constrained break record for guide g at the junction after piece g (unless iSkipRecord names it).
  KORFrFProfile* AddProfile(double iW, const CrvCrvTDrawing& iDrawing, int iSkipRecord = -1,
                            const std::function<KORMathPoint(double, double, double)>& iPlace = nullptr)
  {
    std::vector<KORNurbsCurve*> curves;
    std::vector<long> indices;
    for (size_t k = 0; k < iDrawing.pieces.size(); ++k)
    {
      std::vector<KORMathPoint> poles;
      for (const auto& xy : iDrawing.pieces[k])
      {
        poles.push_back(iPlace ? iPlace(iW, xy[0], xy[1]) : ChordPoint(iW, xy[0], xy[1]));
        indices.push_back(static_cast<long>(k));
      }
      const long degree = std::min<long>(3, static_cast<long>(poles.size()) - 1);
      curves.push_back(static_cast<KORNurbsCurve*>(_container.Nurbs(degree, poles)));
    }
    _lastCurves = curves;
    KORFrFProfile* profile = CreateProfile(static_cast<long>(curves.size()), curves.data(), nullptr);
    profile->SetParameter(iW);
    profile->SetTransfoIndex(indices.data());
    std::vector<KORBreakInfo> records(iDrawing.pieces.size() + 1);
    for (int g = 0; g < GuideCount() && g + 1 < static_cast<int>(records.size()); ++g)
    {
      if (g == iSkipRecord)
        continue;
      records[static_cast<size_t>(g + 1)]._isConstrained = 1;
      records[static_cast<size_t>(g + 1)]._guideNumber = g + 1;
    }
    profile->SetBreakInfo(records.data(), static_cast<long>(records.size()));
    _profiles.emplace_back(profile);
    return profile;
  }
  // A profile made of a chain of NURBS pieces given by their poles, keeping the chain as its input curve;
  // indices and break records as for AddProfile.
  KORFrFProfile* AddProfileOnChain(double iW, const std::vector<std::vector<KORMathPoint>>& iPieces)
  {
    std::vector<KORCurve*> curves;
    KORListPtrKORFrFNurbsMultiForm segments;
    std::vector<long> indices;
    for (size_t k = 0; k < iPieces.size(); ++k)
    {
      const long degree = std::min<long>(3, static_cast<long>(iPieces[k].size()) - 1);
      curves.push_back(_container.Nurbs(degree, iPieces[k]));
      segments.Append(new KORFrFNurbsMultiForm(curves.back(), nullptr));
      indices.insert(indices.end(), iPieces[k].size(), static_cast<long>(k));
    }
    _profileChains.push_back(CreateCompositeCurve(static_cast<long>(curves.size()), curves.data()));
    KORFrFProfile* profile = CreateProfile(_container.Factory(), _profileChains.back(), &segments);
    profile->SetParameter(iW);
    profile->SetTransfoIndex(indices.data());
    std::vector<KORBreakInfo> records(iPieces.size() + 1);
    for (int g = 0; g < GuideCount() && g + 1 < static_cast<int>(records.size()); ++g)
    {
      records[static_cast<size_t>(g + 1)]._isConstrained = 1;
      records[static_cast<size_t>(g + 1)]._guideNumber = g + 1;
    }
    profile->SetBreakInfo(records.data(), static_cast<long>(records.size()));
    _profiles.emplace_back(profile);
    return profile;
  }
  // The drawn pieces of the last profile added.
  const std::vector<KORNurbsCurve*>& LastCurves() const { return _lastCurves; }
  KORFrFSetOfBaseCurves* BaseCurves(std::vector<KORFrFProfile*> iProfiles)
  {
    _sets.emplace_back(CreateSetOfBaseCurves(static_cast<long>(iProfiles.size()), iProfiles.data()));
    return _sets.back().get();
  }

  std::unique_ptr<KORFrFSweepCrvCrvMk2> Shape(KORFrFSetOfBaseCurves* iBaseCurves, unsigned char iDeferred = 0)
  {
    return std::make_unique<KORFrFSweepCrvCrvMk2>(_guides.get(), iBaseCurves, _frame.get(), _coupling.get(), nullptr,
                                                  0, nullptr, iDeferred);
  }

private:
  struct SetDeleter
  {
    void operator()(KORFrFSetOfBaseCurves* iSet) const
    {
      KORFrFSetOfBaseCurves* set = iSet;
      Remove(set);
    }
  };
  KORFrFTestContainer _container;
  std::vector<KORFrFCompositeCurve*> _ccvs;
  KORListPtrKORFrFCompositeCurve _list;
  KORMathDirection _normal;
  std::unique_ptr<KORFrFMovingFrame> _frame;
  std::unique_ptr<KORFrFCoupling> _coupling;
  std::unique_ptr<KORFrFSetOfGuides> _guides;
  std::vector<CrvCrvTProfile> _profiles;
  std::vector<KORNurbsCurve*> _lastCurves;
  std::vector<KORFrFCompositeCurve*> _profileChains;
  std::vector<std::unique_ptr<KORFrFSetOfBaseCurves, SetDeleter>> _sets;
};

// The placed poles of a shape at w.
inline std::vector<KORMathPoint> CrvCrvTEval(const KORFrFSweepCrvCrvMk2& iShape, double iW)
{
  std::vector<double> values(static_cast<size_t>(3 * iShape.GetNumberOfPoints()), 0.);
  iShape.Eval(iW, values.data());
  std::vector<KORMathPoint> points;
  for (size_t k = 0; k < values.size(); k += 3)
    points.emplace_back(values[k], values[k + 1], values[k + 2]);
  return points;
}

inline std::vector<KORMathPoint> CrvCrvTPoles(const KORFrFProfile& iProfile)
{
  std::vector<KORMathPoint> points(static_cast<size_t>(iProfile.GetNumberOfPoints()));
  iProfile.GetPoints(points.data());
  return points;
}

inline double CrvCrvTGap(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB)
{
  double gap = iA.size() == iB.size() ? 0. : 1e300;
  for (size_t k = 0; k < iA.size() && k < iB.size(); ++k)
    gap = std::max(gap, iA[k].DistanceTo(iB[k]));
  return gap;
}

// The message key of the keyed operator error a call raises; empty when it raises none.
inline std::string CrvCrvTKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpInError& error)
  {
    return std::string(error.GetMsgCatalog()) + ":" + error.GetMsgId();
  }
  catch (const KORGeoOpIntError& error)
  {
    return std::string(error.GetMsgCatalog()) + ":" + error.GetMsgId();
  }
  return "";
}

// The id of the free-form input error a call raises; 0 when it raises none.
inline unsigned int CrvCrvTInputErrorOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetId();
  }
  return 0;
}

#endif
