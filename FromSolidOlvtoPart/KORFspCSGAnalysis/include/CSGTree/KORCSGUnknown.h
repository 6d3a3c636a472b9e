#ifndef KORCSGUnknown_h
#define KORCSGUnknown_h

#include "KORBaseUnknown.h"
#include "KORClassMacros.h"
#include "KORListValKORISpecObject_var.h"

class KORCSGSolid;

// Root of every object built from a legacy CSG solid: the solid that owns the tree, the legacy
// element the object comes from, its colour and inactivation, and the features made for it.
class KORCSGUnknown : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORCSGUnknown() = default;
  ~KORCSGUnknown() override;
  KORCSGUnknown(const KORCSGUnknown&) = delete;
  KORCSGUnknown& operator=(const KORCSGUnknown&) = delete;

  // Never made through the dictionary.
  static KORBaseUnknown* CreateItself() { return nullptr; }

  void SetSolidOlv(KORCSGSolid* iSolid) { _solid = iSolid; }
  // Raises "Impossible" when no solid is set.
  KORCSGSolid* GetSolid() const;
  // The solid, or null when none was set.
  KORCSGSolid* FindSolid() const { return _solid; }

  short GetInactivated() const { return _IsInactivated; }
  void PutInactivated(short iState) { _IsInactivated = iState; }

  // Finishes a feature made for the object and appends it; a null feature or no solid raises
  // "Impossible" and appends nothing.
  virtual void PutResult(const KORISpecObject_var& iFeature);
  // 1-based; raises "Impossible" outside 1..GetNbResult().
  virtual KORISpecObject_var GetResult(int iRank) const;
  // The newest result, null when there is none.
  virtual KORISpecObject_var GetResult() const;
  virtual int GetNbResult() const;
  virtual void SetAddressOlv(int iAddress);
  virtual int GetAddressOlv() const;
  virtual void SetInactive(int iAddress, const KORISpecObject_var& iFeature);
  virtual void SetColor();
  virtual int GetColor() const;

private:
  KORCSGSolid* _solid = nullptr; // not owned
  KORListValKORISpecObject_var _results;
  int _address = 0;
  int _color = 0; // 0: no colour
  short _IsInactivated = -1; // -1 undetermined, 0 active, 1 inactive
};

#endif
