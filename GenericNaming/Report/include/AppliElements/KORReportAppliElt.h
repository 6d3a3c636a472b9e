#ifndef KORReportAppliElt_h
#define KORReportAppliElt_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORListValKORBaseUnknown_var.h"

class KORBrpGraph;
class KORBrpScope;
class KORString;

// What a report speaks of: a feature's result or operand, given by its feature id or feature object
// and its geometry (a body), or by an explicit scope. Callers derive their own elements and override
// the virtual operations.
class KORReportAppliElt
{
public:
  KORReportAppliElt(long iId, const KORBaseUnknown_var& iGeometry, int iLevel);
  KORReportAppliElt(const KORBaseUnknown_var& iSpec, const KORBaseUnknown_var& iGeometry, int iLevel);
  KORReportAppliElt(const KORBrpScope* iScope, int iLevel);
  KORReportAppliElt(const KORReportAppliElt&) = delete;
  KORReportAppliElt& operator=(const KORReportAppliElt&) = delete;
  virtual ~KORReportAppliElt();

  // A new element of the id, geometry and level; neither spec nor scope.
  virtual KORReportAppliElt* Copy() const;
  virtual int GetLevel() const;
  virtual KORBaseUnknown_var GetGeometry() const;
  // A new list of the body's faces, edges and vertices.
  virtual KORListValKORBaseUnknown_var* GetSubElts() const;
  // Whether the cell may carry a node.
  virtual int ConsistentType(const KORBaseUnknown_var& iCell) const;
  // The leave scope of a body without history: one node per sub-element, informed "1", "2", ...
  virtual void CreateNodes(KORBrpGraph* iGraph);
  // The agreement of the element's scope with its body, at the check level.
  virtual void Check(KORBrpGraph* iGraph);
  virtual int ExternalNamingPriority() const;
  // A new string naming the cell, or null.
  virtual KORString* GetExternalName(const KORBaseUnknown_var& iCell) const;
  virtual KORBrpScope* GetScope(const KORBrpGraph* iGraph) const;
  virtual KORBrpScope* CreateScope(KORBrpGraph* iGraph);

protected:
  virtual long GetID() const;

  long _ID = 0;
  KORBaseUnknown_var _Geom;
  int _Level = 0;
  KORBaseUnknown_var _Spec;
  KORBrpScope* _Scope = nullptr;

private:
  void CheckOld(const KORListPtrKORBrpObject& iNodes, KORBrpScope* iScope) const;
  void CheckNew(const KORListPtrKORBrpObject& iNodes) const;
};

#endif
