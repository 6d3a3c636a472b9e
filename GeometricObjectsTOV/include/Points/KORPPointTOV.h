#ifndef KORPPointTOV_h
#define KORPPointTOV_h

#include "KORGeometryTOV.h"

// Base of the points that subscribe to their support: it holds their two links in the support's ring
// of subscribers, so that a modification of the support reaches the point.
class KORPPointTOV : public KORGeometryTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORPPointTOV() override;
  KORPPointTOV(const KORPPointTOV&) = delete;
  KORPPointTOV& operator=(const KORPPointTOV&) = delete;

  void NextSubscriber(KORGeometryTOV* iNext) override { _nextSubscriber = iNext; }
  KORGeometryTOV* NextSubscriber() const override { return _nextSubscriber; }
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override { _previousSubscriber = iPrevious; }
  KORGeometryTOV* PreviousSubscriber() const override { return _previousSubscriber; }

protected:
  KORPPointTOV();

private:
  KORGeometryTOV* _nextSubscriber;
  KORGeometryTOV* _previousSubscriber;
};

#endif
