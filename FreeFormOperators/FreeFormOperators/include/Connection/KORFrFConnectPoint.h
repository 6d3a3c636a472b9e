#ifndef KORFrFConnectPoint_h
#define KORFrFConnectPoint_h

#include <vector>

class KORFrFConnectCurve;

// The connect curves meeting at a corner of a patchwork; the curves are not owned.
class KORFrFConnectPoint
{
public:
  KORFrFConnectPoint() = default;
  KORFrFConnectPoint(KORFrFConnectCurve** iCurves, const long& iCount);
  KORFrFConnectPoint(const KORFrFConnectPoint&) = default;
  KORFrFConnectPoint& operator=(const KORFrFConnectPoint&) = default;
  virtual ~KORFrFConnectPoint() = default;

  // Appends, growing the capacity by one when full.
  void AddConnectCurve(KORFrFConnectCurve* iCurve);
  // Grows the capacity; a smaller or equal value changes nothing.
  void SetSizeMax(const long& iSize);
  long GetSizeMax() const { return _capacity; }
  long GetNumberOfConnectCurves() const { return static_cast<long>(_curves.size()); }
  // The smallest continuity of the curves, 2 when there is none.
  long GetMinContinuityOnConnectPoint() const;
  void GetConnectCurve(const long&, const KORFrFConnectCurve*) const {}

private:
  std::vector<KORFrFConnectCurve*> _curves;
  long _capacity = 0;
};

#endif
