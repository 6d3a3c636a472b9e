#ifndef KORFrFSetOfGuidesMk2_h
#define KORFrFSetOfGuidesMk2_h

#include "KORFrFSetOfGuides.h"

// The set of guides. An owning set made its composite curves (from plain curves) and removes them; a
// borrowing set leaves them to the caller. Functional geometry is never owned.
class KORFrFSetOfGuidesMk2 : public KORFrFSetOfGuides
{
public:
  // A borrowing set of the given composite curves (null arrays stand for none).
  KORFrFSetOfGuidesMk2(long iNbLimit, KORFrFCompositeCurve** iLimit, long iNbMiddle, KORFrFCompositeCurve** iMiddle,
                       long iNbFunctional, KORGeometry** iFunctional);
  // An owning set: each curve becomes a one-element composite curve between its current limits.
  KORFrFSetOfGuidesMk2(long iNbLimit, KORCurve** iLimit, long iNbMiddle, KORCurve** iMiddle, long iNbFunctional,
                       KORGeometry** iFunctional);
  ~KORFrFSetOfGuidesMk2() override;
  KORFrFSetOfGuidesMk2(const KORFrFSetOfGuidesMk2&) = delete;
  KORFrFSetOfGuidesMk2& operator=(const KORFrFSetOfGuidesMk2&) = delete;

  long GetNumberOfLimitGuides() const override;
  long GetNumberOfMiddleGuides() const override;
  long GetNumberOfFunctionalGuides() const override;
  KORListPtrKORFrFCompositeCurve* GetLimitGuides() const override { return _LimitGuides; }
  KORListPtrKORFrFCompositeCurve* GetMiddleGuides() const override { return _MiddleGuides; }
  KORListPtrKORGeometry* GetFunctionalGuides() const override { return _FunctionalGuides; }
  KORCurve* GetOneLimitGuide(long iIndex) const override;
  KORFrFCompositeCurve* GetOneCcvLimitGuide(long iIndex) const override;
  KORCurve* GetOneMiddleGuide(long iIndex) const override;
  KORFrFCompositeCurve* GetOneCcvMiddleGuide(long iIndex) const override;
  KORGeometry* GetOneFunctionalGuide(long iIndex) const override;
  void InsertOneLimitGuide(long iIndex, KORFrFCompositeCurve* iGuide) override;
  void InsertOneMiddleGuide(long iIndex, KORFrFCompositeCurve* iGuide) override;
  void InsertOneFunctionalGuide(long iIndex, KORGeometry* iGuide) override;
  void SetOneLimitGuide(long iIndex, KORFrFCompositeCurve* iGuide) override;
  void SetOneMiddleGuide(long iIndex, KORFrFCompositeCurve* iGuide) override;
  void SetOneFunctionalGuide(long iIndex, KORGeometry* iGuide) override;
  void AppendOneLimitGuide(KORFrFCompositeCurve* iGuide) override;
  void AppendOneMiddleGuide(KORFrFCompositeCurve* iGuide) override;
  void AppendOneFunctionalGuide(KORGeometry* iGuide) override;

  unsigned char OwnsGuides() const { return _OwnsGuides; }

private:
  void InsertGuide(KORListPtrKORFrFCompositeCurve& ioList, long iIndex, KORFrFCompositeCurve* iGuide);
  void SetGuide(KORListPtrKORFrFCompositeCurve& ioList, long iIndex, KORFrFCompositeCurve* iGuide);
  void RemoveOwnedGuides(KORListPtrKORFrFCompositeCurve& ioList);

  KORListPtrKORFrFCompositeCurve* _LimitGuides = nullptr;
  KORListPtrKORGeometry* _FunctionalGuides = nullptr;
  KORListPtrKORFrFCompositeCurve* _MiddleGuides = nullptr;
  unsigned char _OwnsGuides = 0;
};

#endif
