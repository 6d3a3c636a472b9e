#ifndef KOREnergyDeformableModel_h
#define KOREnergyDeformableModel_h

#include "KOREdtTypes.h"

class DS_dmod;
class KOREnergyDeformableComponent;
class KOREnergyDeformableConstraint;
class KOREnergyDeformableLoad;
class KORGeometry;
class KORListPtrKOREnergyDeformableComponent;
class KORListPtrKOREnergyDeformableModel;

// A deformable model over one kernel model (a root model or a child patch) that deforms a modeler curve or
// surface in place. Every kernel operation goes through the exported DM_ functions; the model object is the
// kernel model's entity. Constraints, loads and child models belong to the model.
class KOREnergyDeformableModel
{
public:
  KOREnergyDeformableModel(const KOREnergyDeformableModel&) = delete;
  KOREnergyDeformableModel& operator=(const KOREnergyDeformableModel&) = delete;
  // Virtual: a child or a model held by a base pointer is destroyed whole (zones and links included).
  virtual ~KOREnergyDeformableModel();

  virtual void InitializePropertiesAsAChild(KOREnergyDeformableModel* parent, int patch_tag);
  virtual void InitializeProperties();
  // A new component of the code when the model kind takes it, else null; not listed.
  virtual KOREnergyDeformableComponent* CreateComponent(KOREdtTypes type) = 0;
  // Writes the kernel shape into the geometry, then into the children's.
  virtual void UpdateGeometry();

  KORGeometry* GetGeometry() const { return _geometry; }
  KOREnergyDeformableModel* GetParent() const { return _parent; }
  int GetNbOfChildren() const;
  KOREnergyDeformableModel* GetChildAt(int i) const;

  // A constraint (codes 0 to 3), a load (codes 4 to 19), listed and returned; null for other codes or
  // codes the model kind does not take.
  KOREnergyDeformableConstraint* CreateConstraint(KOREdtTypes type);
  KOREnergyDeformableLoad* CreateLoad(KOREdtTypes type);
  int GetNbOfConstraints() const;
  KOREnergyDeformableConstraint* GetConstraintAt(int i) const;
  int GetNbOfLoads() const;
  KOREnergyDeformableLoad* GetLoadAt(int i) const;
  // Deletes a listed constraint or load (its kernel object goes with it); anything else is left alone.
  virtual void RemoveComponent(KOREnergyDeformableComponent* component);

  int GetDefaultShapeMechanism() const;
  void SetDefaultShapeMechanism(int shape_flag);
  // Only for a child patch; -1 for a root model.
  void SetContinuityAsAChild(int continuity);
  int GetContinuityAsAChild() const;

  // 0 on success; 1 on failure, with the reason on the diagnostic trace. The geometry is written back in
  // both cases.
  virtual int Solve();

  double GetGamma() const;
  void SetGamma(double gamma);
  int GetEnergyOrder() const;
  void SetEnergyOrder(int order);
  double GetDomainScale() const { return _domain_scale; }
  // 0 (model space) for a root model, 2 (the shape's own space) for a child.
  int GetDomainFlag() const { return _parent ? 2 : 0; }
  int GetTag() const;
  DS_dmod* GetDS_dmod() const { return _dmod; }

  // Opens the DM_ journal on the file (support callbacks journaled, nested calls not).
  static void Journalize(char* file_name);

protected:
  KOREnergyDeformableModel();
  void BuildDefaultModel();
  // The report of a failed solve on the diagnostic trace; rtn_err becomes 1.
  static void Report(int& rtn_err);

  double _domain_scale = 1.0;
  DS_dmod* _dmod = nullptr;
  KOREnergyDeformableModel* _parent = nullptr;
  KORListPtrKOREnergyDeformableComponent* _constraints = nullptr;
  KORListPtrKOREnergyDeformableComponent* _loads = nullptr;
  KORListPtrKOREnergyDeformableModel* _children = nullptr;
  KORGeometry* _geometry = nullptr;
};

#endif
