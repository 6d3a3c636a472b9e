#ifndef KORFrFSetOfBaseCurvesMk2_h
#define KORFrFSetOfBaseCurvesMk2_h

#include "KORFrFSetOfBaseCurves.h"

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
  KORFrFProfile* Adopt(KORFrFProfile* iProfile) const;
  void InsertOrientation(long iIndex);

  KORListPtrKORFrFProfile* _BaseCurves = nullptr;
  unsigned char _OwnsBaseCurves = 0;
  long _Closure = 0;
  long* _Orientations = nullptr;
  long _FixedPointsDone = 0;
  KORMathPoint* _StartFixedPoint = nullptr;
  KORMathPoint* _EndFixedPoint = nullptr;
};

#endif
