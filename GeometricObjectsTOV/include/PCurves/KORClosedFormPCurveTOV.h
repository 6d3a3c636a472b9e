#ifndef KORClosedFormPCurveTOV_h
#define KORClosedFormPCurveTOV_h

#include "KORCanonicalPCurveTOV.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORSurface.h"

class KORCloneManager;

// What the closed-form curves of a parameter plane (lines, circles, ellipses, parabolas, hyperbolas)
// do alike with their record Data: its support and the parameters low and high of the two ends on
// arc 1.
template <class Data>
class KORClosedFormPCurveTOV : public KORCanonicalPCurveTOV
{
public:
  KORSurface* GetSurface() const override { return _data.support; }
  const Data& GetData() const { return _data; }

  using KORCanonicalPCurveTOV::GetEndLimit;
  using KORCanonicalPCurveTOV::GetLimits;
  using KORCanonicalPCurveTOV::GetStartLimit;
  void GetLimits(KORCrvLimits& oLimits) const override { oLimits = MakeLimits(_data.low, _data.high); }
  void GetStartLimit(KORCrvParam& oParam) const override { oParam = MakeParam(_data.low); }
  void GetEndLimit(KORCrvParam& oParam) const override { oParam = MakeParam(_data.high); }

  // Drops the support.
  void Clear() override
  {
    SubscribeTo(nullptr, _data.support, KORFullSubscription);
    _data.support = nullptr;
    KORPCurveTOV::Clear();
  }

protected:
  KORClosedFormPCurveTOV() = default;

  // The ends as given (no arc check), then IsTrimmed.
  void StoreLimits(const KORCrvLimits& iLimits)
  {
    iLimits.GetExtremities(_data.low, _data.high);
    IsTrimmed();
  }

  // Ends on arc 1 only (input error 0x20006), then as StoreLimits.
  void StoreLimitsOfArcOne(const KORCrvLimits& iLimits)
  {
    CheckArcNumberBetween(iLimits.GetLowArcNumber(), 1, 1);
    CheckArcNumberBetween(iLimits.GetHighArcNumber(), 1, 1);
    StoreLimits(iLimits);
  }

  // Takes a checked record, moving the subscription to its support.
  void StoreRecord(const Data& iData)
  {
    SubscribeTo(iData.support, _data.support, KORFullSubscription);
    _data = iData;
  }

  // A new curve of class Curve (this one's) in the manager's factory, subscribed to the image of
  // this one's support (oSupport, null without support); taken back out of the factory when that
  // fails. Defined in PCurves/KORClosedFormPCurveCopy.h, for the copies.
  template <class Curve>
  Curve* NewCopy(KORCloneManager& iManager, KORSurface*& oSupport) const;

  // Moves the subscription to another (incoming) support, the (u, v) data staying as it is; then
  // IsModified. A null support is refused (input error 0x20001); the same one changes nothing.
  void KeepUVOnSupport(KORSurface* iSupport)
  {
    CheckSupport(iSupport, 1);
    if (iSupport == _data.support)
      return;
    SubscribeTo(iSupport, _data.support, KORFullSubscription);
    _data.support = iSupport;
    IsModified();
  }

  Data _data;
};

#endif
