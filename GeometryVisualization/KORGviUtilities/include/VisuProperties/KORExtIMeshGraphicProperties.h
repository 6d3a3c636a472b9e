#ifndef KORExtIMeshGraphicProperties_h
#define KORExtIMeshGraphicProperties_h

#include "KORExtensionAdapter.h"
#include "KORMeshGraphicAttribut.h"
#include "KORShowMode.h"
#include "KORVisPropertiesValues.h"

class KORIMeshGraphicProperties;

// Base of the extensions that serve KORIMeshGraphicProperties on a modeled object: as the lineic
// member, with the two words "MeshVisuAttr" and "MeshVisuAttr1" and mesh record 0 (colour, opacity).
// The older attribute is kept in memory once loaded: until the object carries one, every use reloads
// it (the default then answers).
class KORExtIMeshGraphicProperties : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtIMeshGraphicProperties();
  explicit KORExtIMeshGraphicProperties(KORBaseUnknown* iExtended);
  ~KORExtIMeshGraphicProperties() override;

  virtual void SetColor(int iRed, int iGreen, int iBlue);
  // 1 for a colour set on the object, 0 for one from the standard properties.
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue);
  virtual void SetOpacity(int iOpacity);
  virtual int GetOpacity();
  virtual void SetShowMode(KORShowMode iMode);
  virtual KORShowMode GetShowMode();
  virtual void SetPickMode(KORPickMode iMode);
  virtual KORPickMode GetPickMode();
  virtual void SetValue(KORIMeshGraphicProperties* iOther);
  // Moves both words into the records of geometry type iGeometryType (and the global record): 1 when
  // there is nothing to move, S_OK once moved, E_FAIL when the object serves no KORIVisProperties or a
  // record could not be stored (the older attribute is then kept).
  virtual long MigrateToVisProperties(int iGeometryType);

private:
  // The shared member logic over this member's state (defined where it is used).
  auto Core();

  int _migrationPending = 1;
  int _geometryType = 1;
  KORMeshGraphicAttribut _attribute;
  int _loadPending = 1;
};

#endif
