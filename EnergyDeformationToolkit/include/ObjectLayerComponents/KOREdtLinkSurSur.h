#ifndef KOREdtLinkSurSur_h
#define KOREdtLinkSurSur_h

#include "KOREnergyDeformableComponent.h"

#include <memory>

class DS_pfunc;
class KORPCurve;
class KOREnergyDeformableSurface;
struct CBTrueEdgeData;

// Link joining two deformable root surfaces along a curve of each. It is made in the kernel at once and
// switched off and on by its behaviour.
class KOREdtLinkSurSur : public KOREnergyDeformableComponent
{
public:
  // 0 free, 1 both held, 2 the given surface held, 3 the given surface follows the other, 4 both follow.
  using Behavior = int;

  KOREdtLinkSurSur(KOREnergyDeformableSurface* first, KOREnergyDeformableSurface* second, DS_dmod* first_dmod,
                   DS_dmod* second_dmod, KORPCurve* first_curve, KORPCurve* second_curve);
  ~KOREdtLinkSurSur() override;

  void SetActivity(int activity) override;
  void SetPositionBehavior(Behavior behavior, KOREnergyDeformableSurface* surface);
  void SetTangentBehavior(Behavior behavior, KOREnergyDeformableSurface* surface);
  // 5 when no recognised pair of bits is set; surface is written only for the value-3 pairs.
  Behavior GetPositionBehavior(KOREnergyDeformableSurface*& surface) const;
  Behavior GetTangentBehavior(KOREnergyDeformableSurface*& surface) const;
  KOREnergyDeformableSurface* GetSecondModel() const { return _second; }
  KOREnergyDeformableSurface* GetOtherModel(KOREnergyDeformableSurface* surface) const;

private:
  void CreateDMComponent() override;
  void NotifyOfBehavior();
  void SetBehaviorGroup(const int bits[4], Behavior behavior, KOREnergyDeformableSurface* surface);
  Behavior GetBehaviorGroup(const int bits[4], KOREnergyDeformableSurface*& surface) const;

  int _behavior = 0;
  KOREnergyDeformableSurface* _second = nullptr;
  DS_dmod* _second_dmod = nullptr;
  DS_pfunc* _first_shape = nullptr;
  std::unique_ptr<CBTrueEdgeData> _first_record;
  DS_pfunc* _second_shape = nullptr;
  std::unique_ptr<CBTrueEdgeData> _second_record;
};

#endif
