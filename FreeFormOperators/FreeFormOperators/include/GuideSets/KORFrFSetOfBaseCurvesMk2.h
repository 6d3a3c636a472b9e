#ifndef KORFrFSetOfBaseCurvesMk2_h
#define KORFrFSetOfBaseCurvesMk2_h

#include "KORFrFSetOfBaseCurves.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

class KORListPtrKORFrFProfile;

// The set of base curves. An owning set holds its own profiles (copies of inserted ones) and removes them.
class KORFrFSetOfBaseCurvesMk2 : public KORFrFSetOfBaseCurves
{
public:
  // Keeps the given profiles as they are (an owning set takes them over).
  KORFrFSetOfBaseCurvesMk2(long iCount, KORFrFProfile** iProfiles, unsigned char iOwns, long iClosure = 0);
  ~KORFrFSetOfBaseCurvesMk2() override;
  KORFrFSetOfBaseCurvesMk2(const KORFrFSetOfBaseCurvesMk2&) = delete;
  KORFrFSetOfBaseCurvesMk2& operator=(const KORFrFSetOfBaseCurvesMk2&) = delete;

  long GetNumberOfBaseCurves() const override;
  long GetClosure() const override { return _Closure; }
  KORFrFProfile* GetOneBaseCurve(long iIndex) const override;
  void SetOrientations(const long* iOrientations) override;
  long GetOneBaseOrientation(long iIndex) const override;
  void SetAxis(long iIndex, KORMathAxis* iAxis) override;
  void Insert(long iIndex, KORFrFProfile* iProfile) override;
  void Append(KORFrFProfile* iProfile) override;
  void ComputeFixedPoints(KORMathPoint*& oStart, KORMathPoint*& oEnd) override;
  using KORFrFSetOfBaseCurves::ComputeFixedPoints;

  unsigned char OwnsBaseCurves() const { return _OwnsBaseCurves; }

private:
  void CheckIndex(long iIndex, long iLast) const;
  void ComputeFixedPointsOnce();

  std::unique_ptr<KORListPtrKORFrFProfile> _BaseCurves;
  unsigned char _OwnsBaseCurves = 0;
  long _Closure = 0;
  // One per base curve once set (empty and unset before).
  std::vector<long> _Orientations;
  bool _OrientationsSet = false;
  long _FixedPointsDone = 0;
  std::unique_ptr<KORMathPoint> _StartFixedPoint;
  std::unique_ptr<KORMathPoint> _EndFixedPoint;
};

#endif
