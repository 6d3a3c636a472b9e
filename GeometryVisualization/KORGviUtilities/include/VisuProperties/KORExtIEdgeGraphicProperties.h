#ifndef KORExtIEdgeGraphicProperties_h
#define KORExtIEdgeGraphicProperties_h

#include "KOREdgeGraphicAttribut.h"
#include "KORExtensionAdapter.h"
#include "KORShowMode.h"
#include "KORVisPropertiesValues.h"

class KORIEdgeGraphicProperties;

// Base of the extensions that serve KORIEdgeGraphicProperties on a modeled object: as the lineic
// member, with "EdgeVisuAttr" and edge record 0. The older attribute is kept in memory once loaded:
// until the object carries one, every use reloads it (the default then answers).
class KORExtIEdgeGraphicProperties : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtIEdgeGraphicProperties();
  explicit KORExtIEdgeGraphicProperties(KORBaseUnknown* iExtended);
  ~KORExtIEdgeGraphicProperties() override;

  virtual void SetColor(int iRed, int iGreen, int iBlue);
  // 1 for a colour set on the object, 0 for one from the standard properties.
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue);
  virtual void SetThickness(int iThickness);
  virtual int GetThickness();
  virtual void SetLineType(int iLineType);
  virtual int GetLineType();
  virtual void SetShowMode(KORShowMode iMode);
  virtual KORShowMode GetShowMode();
  virtual void SetPickMode(KORPickMode iMode);
  virtual KORPickMode GetPickMode();
  virtual void SetValue(KORIEdgeGraphicProperties* iOther);
  // Moves "EdgeVisuAttr" into the records of geometry type iGeometryType (and the global record): 1
  // when there is nothing to move, S_OK once moved, E_FAIL when the object serves no KORIVisProperties
  // or a record could not be stored (the older attribute is then kept).
  virtual long MigrateToVisProperties(int iGeometryType);

private:
  // The shared member logic over this member's state (defined where it is used).
  auto Core();

  int _migrationPending = 1;
  int _geometryType = 2;
  KOREdgeGraphicAttribut _attribute;
  int _loadPending = 1;
};

#endif
