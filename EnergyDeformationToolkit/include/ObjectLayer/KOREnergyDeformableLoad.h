#ifndef KOREnergyDeformableLoad_h
#define KOREnergyDeformableLoad_h

#include "KOREnergyDeformableComponent.h"

// A load with a gain. A deactivated load leaves the kernel; reactivation makes it again.
class KOREnergyDeformableLoad : public KOREnergyDeformableComponent
{
public:
  void SetActivity(int activity) override;

  double GetGain() const { return _gain; }
  // Virtual: an attractor sends the opposite gain to the kernel whatever pointer it is called through.
  virtual void SetGain(double gain);

protected:
  KOREnergyDeformableLoad(KOREnergyDeformableModel* model, DS_dmod* dmod);
  void StoreGain(double gain) { _gain = gain; }
  // Sends g as the kernel load's gain when the load exists.
  void SendGain(double gain);

private:
  double _gain = 1.0;
};

#endif
