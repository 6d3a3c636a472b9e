#ifndef KORMarchingSweepScene_h
#define KORMarchingSweepScene_h

#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFSweepShape.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "Support/KORFrFTestContainer.h"

#include <vector>

// A cubic Bezier profile, tilted and off the origin, swept along a guide: a straight guide alone, or a
// straight spine with a curved guide (a Bezier arc) that the profile follows.
class KORMarchingSweepScene
{
public:
  explicit KORMarchingSweepScene(bool iCurvedGuide)
  {
    KORCurve* profile = _container.Nurbs(3, {KORMathPoint(2.0, -1.0, 3.0), KORMathPoint(2.5, 0.2, 3.4),
                                             KORMathPoint(3.1, 0.1, 2.2), KORMathPoint(3.6, 1.3, 2.9)});
    _profile = CreateCompositeCurve(profile);
    _guideStart = KORMathPoint(1.0, 2.0, -1.0);
    _guideEnd = KORMathPoint(4.0, 6.0, 11.0);
    if (!iCurvedGuide)
    {
      _guide = CreateCompositeCurve(_container.Segment(_guideStart, _guideEnd));
      _shape = CreateCrvUnspecShape(Factory(), _guide, _profile);
      return;
    }
    _spine = CreateCompositeCurve(_container.Segment(_guideStart, _guideEnd));
    // The guide runs a little beyond both end planes of the spine, off it across its direction.
    const KORMathVector across1(4.0, -3.0, 0.0);
    const KORMathVector across2(0.0, 3.0, -1.0);
    auto onSpine = [&](double iT) { return _guideStart + iT * (_guideEnd - _guideStart); };
    _guide = CreateCompositeCurve(_container.Nurbs(3, {onSpine(-0.05) + 0.5 * across1, onSpine(0.3) + across2,
                                                       onSpine(0.7) - 0.8 * across1, onSpine(1.05) + 0.6 * across2}));
    _shape = CreateCrvUnspecShape(Factory(), _spine, _guide, _profile);
  }
  ~KORMarchingSweepScene()
  {
    Remove(_shape);
    Remove(_guide);
    if (_spine)
      Remove(_spine);
    Remove(_profile);
  }
  KORMarchingSweepScene(const KORMarchingSweepScene&) = delete;
  KORMarchingSweepScene& operator=(const KORMarchingSweepScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  double Resolution() const { return _container.Resolution(); }
  KORFrFSweepShape* Shape() const { return _shape; }
  double GuideLength() const { return _guideStart.DistanceTo(_guideEnd); }
  // The shape's value row at w, straight from the shape.
  std::vector<double> Row(double iW) const
  {
    std::vector<double> row(static_cast<size_t>(3 * _shape->GetNumberOfPoints()));
    _shape->Eval(iW, row.data());
    return row;
  }

private:
  KORFrFTestContainer _container;
  KORMathPoint _guideStart, _guideEnd;
  KORFrFCompositeCurve* _profile = nullptr;
  KORFrFCompositeCurve* _guide = nullptr;
  KORFrFCompositeCurve* _spine = nullptr;
  KORFrFSweepShape* _shape = nullptr;
};

#endif
