#ifndef KORExtILineicGraphicProperties_h
#define KORExtILineicGraphicProperties_h

#include "KORExtensionAdapter.h"
#include "KORLineicGraphicAttribut.h"
#include "KORShowMode.h"
#include "KORVisPropertiesValues.h"

class KORILineicGraphicProperties;

// Base of the extensions that serve KORILineicGraphicProperties on a modeled object. With the release
// switch off the properties are the older attribute "LineicVisuAttr" kept on the object; with it on
// they are the object's visualisation properties (KORIVisProperties), line record 0 and the global
// record, after the older attribute has been moved there once (migration).
class KORExtILineicGraphicProperties : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtILineicGraphicProperties();
  explicit KORExtILineicGraphicProperties(KORBaseUnknown* iExtended);
  ~KORExtILineicGraphicProperties() override;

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
  virtual void SetValue(KORILineicGraphicProperties* iOther);
  // Moves "LineicVisuAttr" into the records of geometry type iGeometryType (and the global record):
  // 1 when there is nothing to move, S_OK once moved, E_FAIL when the object serves no
  // KORIVisProperties or a record could not be stored (the older attribute is then kept).
  virtual long MigrateToVisProperties(int iGeometryType);

private:
  // The shared member logic over this member's state (defined where it is used).
  auto Core();

  int _migrationPending = 1;
  int _geometryType = 3;
};

#endif
