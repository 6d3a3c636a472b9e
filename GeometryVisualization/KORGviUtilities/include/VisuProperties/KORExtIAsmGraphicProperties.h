#ifndef KORExtIAsmGraphicProperties_h
#define KORExtIAsmGraphicProperties_h

#include "KORAsmGraphicAttribut.h"
#include "KORExtensionAdapter.h"
#include "KORShowMode.h"
#include "KORVisPropertiesValues.h"

class KORIAsmGraphicProperties;

// Base of the extensions that serve KORIAsmGraphicProperties on a modeled object: as the lineic
// member, with the two words "AsmVisuAttr" and "AsmVisuAttr1" and assembly record 0. Colour, line type
// and thickness carry an inheritance flag: a setter given -1 clears it, any other value sets it, and
// the getters answer 1 for a set flag, -1 for a clear one and 0 when the property cannot be read.
class KORExtIAsmGraphicProperties : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtIAsmGraphicProperties();
  explicit KORExtIAsmGraphicProperties(KORBaseUnknown* iExtended);
  ~KORExtIAsmGraphicProperties() override;

  virtual void SetColor(int iRed, int iGreen, int iBlue, int iInheritance);
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue);
  virtual void ResetColor();
  virtual void SetOpacity(int iOpacity);
  // The opacity, 0 when it cannot be read.
  virtual int GetOpacity();
  virtual void SetLineType(int iLineType, int iInheritance);
  virtual void ResetLineType();
  virtual int GetLineType(int& oLineType);
  virtual void SetThickness(int iThickness, int iInheritance);
  virtual void ResetThickness();
  virtual int GetThickness(int& oThickness);
  virtual void SetShowMode(KORShowMode iMode);
  virtual KORShowMode GetShowMode();
  virtual void SetPickMode(KORPickMode iMode);
  virtual KORPickMode GetPickMode();
  virtual void SetValue(KORIAsmGraphicProperties* iOther);
  virtual int IsAssociatedToShape();
  // Moves both words into the records of geometry type iGeometryType (and the global record): 1 when
  // there is nothing to move, S_OK once moved, E_FAIL when the object serves no KORIVisProperties or a
  // record could not be stored (the older attribute is then kept).
  virtual long MigrateToVisProperties(int iGeometryType);

private:
  // The older attribute as stored, or a new one.
  KORAsmGraphicAttribut Stored() const;
  long GetVisProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType);
  // Stores a property with its inheritance flag (switch on) or changes the older attribute (off).
  template <class Fill, class Change>
  void SetInherited(KORVisPropertyType iType, int iInheritance, Fill iFill, Change iChange);
  // Reads a property and answers its inheritance: 1, -1, or 0 when it cannot be read.
  template <class Get, class GetAttribute>
  int GetInherited(KORVisPropertyType iType, Get iGet, GetAttribute iAttribute);
  template <class Change>
  void Reset(KORVisPropertyType iType, Change iChange);

  int _migrationPending = 1;
  int _geometryType = 5;
};

#endif
