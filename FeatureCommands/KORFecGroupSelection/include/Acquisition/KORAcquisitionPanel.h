#ifndef KORAcquisitionPanel_h
#define KORAcquisitionPanel_h

class KORCommand;
class KOREventSubscriber;
class KORMathVector;

// What the angle and translation acquisitions need of the panel that starts them (the compass panel
// serves it): the hooks of the command's activation and cancellation, the results, and the distance
// parameter (its change event, its stored value, its access mode: 3 the user types it, 1 not).
class KORAcquisitionPanel
{
public:
  virtual void OnAcquisitionActivate(KORCommand* iCommand) = 0;
  virtual void OnAcquisitionCancel() = 0;
  virtual void SetAngle(double iAngle) = 0;
  virtual void SetTranslation3D(const KORMathVector& iVector) = 0;
  // The distance parameter as the publisher of its change event, and that event's name.
  virtual KOREventSubscriber* GetDistanceParm() = 0;
  virtual const char* GetDistanceChangeEvent() = 0;
  virtual double GetDistance() = 0;
  virtual void SetDistanceAccessMode(int iMode) = 0;

protected:
  ~KORAcquisitionPanel() = default;
};

#endif
