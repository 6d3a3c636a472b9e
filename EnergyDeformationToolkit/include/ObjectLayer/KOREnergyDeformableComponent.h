#ifndef KOREnergyDeformableComponent_h
#define KOREnergyDeformableComponent_h

#include "KOREdtTypes.h"

class DS_dmod;
class KOREnergyDeformableModel;

// A constraint, load, link or zone of one deformable model. It is born inactive without kernel object (tag
// -1); its first activation makes the kernel object, and a change of target rebuilds it.
class KOREnergyDeformableComponent
{
public:
  KOREnergyDeformableComponent(const KOREnergyDeformableComponent&) = delete;
  KOREnergyDeformableComponent& operator=(const KOREnergyDeformableComponent&) = delete;
  virtual void SetActivity(int activity);
  // Removes the kernel object.
  virtual ~KOREnergyDeformableComponent();

  KOREdtTypes GetType() const { return _type; }
  int IsActive() const { return _activity; }
  KOREnergyDeformableModel* GetModel() const { return _model; }
  // Deletes the kernel object; the component keeps its settings and its model.
  void Remove();

protected:
  KOREnergyDeformableComponent(KOREnergyDeformableModel* model, DS_dmod* dmod);

  void SetType(KOREdtTypes type) { _type = type; }
  int GetTag() const { return _tag; }
  void SetTag(int tag) { _tag = tag; }
  DS_dmod* GetDS_dmod() const { return _dmod; }
  int GetDS_dmodTag() const;
  double GetDomainScale() const;
  int GetDomainFlag() const;
  // Rebuilds the kernel object when one exists (and the component is active).
  void Update();

  // The activity without its kernel effect, for the subclasses' SetActivity.
  void StoreActivity(int activity) { _activity = activity; }
  // Stores the activity and switches the kernel constraint on or off; the first activation makes it.
  void SwitchKernelState(int activity);
  // Makes the kernel object and keeps its tag.
  virtual void CreateDMComponent() = 0;

private:
  KOREdtTypes _type = -1;
  int _tag = -1;
  int _activity = 0;
  KOREnergyDeformableModel* _model = nullptr;
  DS_dmod* _dmod = nullptr;
};

#endif
